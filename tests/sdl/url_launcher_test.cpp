// The launcher of the contact control on a system like this one: it starts xdg-open with the address as its
// one argument, never through a shell, and tells a run that found no program, or no xdg-open at all.
#include "sdl/url_launcher.h"

#include <gtest/gtest.h>

#include <chrono>
#include <fstream>
#include <string>
#include <thread>

#include "sdl/scoped_env.h"
#include "support/harness.h"

namespace qv {
namespace {

namespace fs = std::filesystem;

// PATH holds only the folder for the test's life, so `xdg-open` is whatever the folder holds.
test::ScopedEnv onlyThisPath(const fs::path& folder) { return test::ScopedEnv("PATH", folder.c_str()); }

// An xdg-open that notes its arguments and ends with the given status.
void fakeXdgOpen(const fs::path& folder, int status) {
    const fs::path script = folder / "xdg-open";
    std::ofstream(script) << "#!/bin/sh\nprintf '%s|' \"$#\" \"$@\" > \"" << (folder / "asked").string()
                          << "\"\nexit " << status << "\n";
    fs::permissions(script, fs::perms::owner_all);
}

bool failsWithin(sdl::UrlLauncher& launcher, std::chrono::seconds limit) {
    const auto end = std::chrono::steady_clock::now() + limit;
    while (std::chrono::steady_clock::now() < end) {
        if (launcher.failedSinceAsked()) return true;
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    return false;
}

std::string asked(const fs::path& folder) {
    std::ifstream in(folder / "asked");
    return std::string(std::istreambuf_iterator<char>(in), {});
}

TEST(UrlLauncher, TheAddressIsOneArgumentAndASuccessSaysNothing) {
    const test::TempDir dir;
    fakeXdgOpen(dir.path(), 0);
    const test::ScopedEnv path = onlyThisPath(dir.path());
    sdl::UrlLauncher launcher;
    const std::string address = "mailto:a@b.example?subject=x; touch pwned $(id)";
    testing::internal::CaptureStderr();
    ASSERT_TRUE(launcher.open(address));
    EXPECT_FALSE(failsWithin(launcher, std::chrono::seconds(2)));
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "");
    EXPECT_EQ(asked(dir.path()), "1|" + address + "|");
    EXPECT_FALSE(fs::exists(dir.path() / "pwned"));
}

TEST(UrlLauncher, NoProgramForTheAddressIsToldOnce) {
    const test::TempDir dir;
    fakeXdgOpen(dir.path(), 3);  // xdg-open's "no method available"
    const test::ScopedEnv path = onlyThisPath(dir.path());
    sdl::UrlLauncher launcher;
    testing::internal::CaptureStderr();
    ASSERT_TRUE(launcher.open("mailto:a@b.example"));
    EXPECT_TRUE(failsWithin(launcher, std::chrono::seconds(10)));
    EXPECT_FALSE(launcher.failedSinceAsked()) << "told once";
    EXPECT_NE(testing::internal::GetCapturedStderr().find("ended with 3"), std::string::npos);
}

TEST(UrlLauncher, NoXdgOpenAtAllRefusesAtOnce) {
    const test::TempDir dir;
    const test::ScopedEnv path = onlyThisPath(dir.path());
    sdl::UrlLauncher launcher;
    testing::internal::CaptureStderr();
    EXPECT_FALSE(launcher.open("mailto:a@b.example"));
    EXPECT_NE(testing::internal::GetCapturedStderr().find("cannot start xdg-open"), std::string::npos);
}

}  // namespace
}  // namespace qv
