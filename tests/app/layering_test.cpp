// The folders of src/ form layers: includes point down only, and only the app and the SDL backend see SDL.
#include <gtest/gtest.h>

#include <array>
#include <filesystem>
#include <fstream>
#include <string>
#include <string_view>

namespace {

const std::filesystem::path kSource = std::filesystem::path(__FILE__).parent_path().parent_path().parent_path() / "src";

// What each folder may not include, lowest layer first. The runtime knows nothing above itself; the world,
// the lowest game folder, knows no subsystem; the composition root and the SDL adapter sit on top.
struct ForbiddenIncludes {
    std::string_view from;
    std::array<std::string_view, 10> folders;
};
constexpr std::array<ForbiddenIncludes, 10> kForbidden{{
    {"platform", {"art", "sdl", "world", "roads", "stations", "buses", "garage", "persistence", "ui", "app"}},
    {"art", {"sdl", "world", "roads", "stations", "buses", "garage", "persistence", "ui", "app"}},
    {"sdl", {"world", "roads", "stations", "buses", "garage", "persistence", "ui", "app"}},
    {"world", {"sdl", "roads", "stations", "buses", "garage", "persistence", "ui", "app"}},
    {"roads", {"sdl", "stations", "buses", "garage", "persistence", "ui", "app"}},
    {"stations", {"sdl", "garage", "persistence", "ui", "app"}},
    {"buses", {"sdl", "garage", "persistence", "ui", "app"}},
    {"garage", {"sdl", "persistence", "ui", "app"}},
    {"persistence", {"sdl", "ui", "app"}},
    {"ui", {"sdl", "app"}},
}};

std::string folderOf(const std::filesystem::path& file) {
    const std::string rel = std::filesystem::relative(file, kSource).generic_string();
    return rel.substr(0, rel.find('/'));
}

// Calls f(file, line) for each #include line of every source file under src/.
template <class F>
int forEachInclude(F&& f) {
    int files = 0;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(kSource)) {
        if (!entry.is_regular_file()) continue;
        ++files;
        std::ifstream in(entry.path());
        for (std::string line; std::getline(in, line);)
            if (line.starts_with("#include")) f(entry.path(), line);
    }
    return files;
}

TEST(Layering, OnlyTheAppAndTheSdlBackendIncludeSdl) {
    const int files = forEachInclude([](const std::filesystem::path& file, const std::string& line) {
        const std::string folder = folderOf(file);
        if (folder != "app" && folder != "sdl" && line.find("SDL") != std::string::npos)
            ADD_FAILURE() << file << ": " << line;
    });
    EXPECT_GT(files, 50) << "the source tree was not found at " << kSource;
}

TEST(Layering, IncludesPointDownOnly) {
    forEachInclude([](const std::filesystem::path& file, const std::string& line) {
        const std::string folder = folderOf(file);
        for (const ForbiddenIncludes& rule : kForbidden) {
            if (rule.from != folder) continue;
            for (std::string_view banned : rule.folders) {
                if (banned.empty()) continue;
                if (line.find("\"" + std::string(banned) + "/") != std::string::npos)
                    ADD_FAILURE() << file << " (" << folder << "/ may not include " << banned << "/): " << line;
            }
        }
    });
}

TEST(Layering, EverySourceFolderHasARule) {
    for (const auto& entry : std::filesystem::directory_iterator(kSource)) {
        if (!entry.is_directory()) continue;
        const std::string folder = entry.path().filename().string();
        if (folder == "app") continue;  // the top: it may include everything
        bool ruled = false;
        for (const ForbiddenIncludes& rule : kForbidden) ruled = ruled || rule.from == folder;
        EXPECT_TRUE(ruled) << "src/" << folder << " is missing from the layering table";
    }
}

}  // namespace
