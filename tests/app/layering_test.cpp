// The simulation stays window-free: only the app and the SDL backend may include SDL.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

namespace {

const std::filesystem::path kSource = std::filesystem::path(__FILE__).parent_path().parent_path().parent_path() / "src";

bool mayUseSdl(const std::filesystem::path& file) {
    const std::string rel = std::filesystem::relative(file, kSource).generic_string();
    return rel.starts_with("app/") || rel.starts_with("platform/sdl/");
}

TEST(Layering, OnlyTheAppAndTheSdlBackendIncludeSdl) {
    int files = 0;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(kSource)) {
        if (!entry.is_regular_file() || mayUseSdl(entry.path())) continue;
        ++files;
        std::ifstream in(entry.path());
        for (std::string line; std::getline(in, line);) {
            if (line.starts_with("#include") && line.find("SDL") != std::string::npos)
                ADD_FAILURE() << entry.path() << ": " << line;
        }
    }
    EXPECT_GT(files, 50) << "the source tree was not found at " << kSource;
}

}  // namespace
