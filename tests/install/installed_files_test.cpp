// What `cmake --install` lays out: the program, its menu entry, icons of every size, the metadata, the manual
// page and the package's documents, all under the one id.
#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>

#include "install_files.h"

namespace qv::test {
namespace {

namespace fs = std::filesystem;

const std::string kId = QV_APP_ID;

// Width and height from a PNG's header, 0 x 0 for a file that is no PNG.
std::pair<std::uint32_t, std::uint32_t> pngSize(const std::string& bytes) {
    // The 24 bytes are the signature (8), the first chunk's length (4) and type (4), then width
    // and height (4 each). Checking the length first keeps the reads at 16 and 20 inside the
    // string.
    if (bytes.size() < 24 || bytes.compare(0, 8, "\x89PNG\r\n\x1a\n") != 0 || bytes.compare(12, 4, "IHDR") != 0)
        return {0, 0};
    const auto bigEndian = [&](std::size_t at) {
        std::uint32_t value = 0;
        // The cast keeps a byte of 0x80 or more from being sign-extended where char is signed. The
        // bytes 00 00 01 00 give 256.
        for (std::size_t k = 0; k < 4; ++k) value = value << 8 | static_cast<unsigned char>(bytes[at + k]);
        return value;
    };
    return {bigEndian(16), bigEndian(20)};
}

TEST(InstalledFiles, TheMenuEntryStartsTheInstalledProgramUnderItsIcon) {
    // A key the entry lacks makes at() throw, which fails the test just as a wrong value does.
    const auto entry = menuEntry();
    EXPECT_EQ(entry.at("Type"), "Application");
    EXPECT_EQ(entry.at("Name"), "Quintavel");
    EXPECT_FALSE(entry.at("Comment").empty());
    EXPECT_EQ(entry.at("Categories"), "Game;Simulation;");
    EXPECT_EQ(entry.at("Icon"), kId);
    const std::vector<std::string> command = menuCommand();
    ASSERT_FALSE(command.empty());
    const fs::path program = command[0];
    EXPECT_EQ(program.filename(), "quintavel");
    EXPECT_TRUE(fs::is_regular_file(program)) << program << " is not in the install tree";
    EXPECT_NE(fs::status(program).permissions() & fs::perms::owner_exec, fs::perms::none);
    EXPECT_FALSE(fs::exists(program.parent_path() / QV_BUILD_TREE_MARKER)) << "it would save in the working folder";
}

TEST(InstalledFiles, IconsOfEverySizeAndTheMetadataCarryTheId) {
    // A missing icon reads as empty text, which pngSize turns into 0 x 0, so it fails the same
    // comparison as an icon of the wrong size.
    for (const std::uint32_t size : {48u, 64u, 128u, 256u}) {
        const std::string side = std::to_string(size);
        const fs::path icon = installed("share/icons/hicolor") / (side + "x" + side) / "apps" / (kId + ".png");
        EXPECT_EQ(pngSize(readWhole(icon)), std::pair(size, size)) << icon;
    }
    const std::string metadata = readWhole(installed("share/metainfo") / (kId + ".metainfo.xml"));
    // The parts are matched as plain text, so spacing and attribute order count. The release part
    // stops before the number, so any version passes.
    for (const std::string& part :
         {"<id>" + kId + "</id>", "<launchable type=\"desktop-id\">" + kId + ".desktop</launchable>",
          std::string("<summary>"), std::string("<description>"), std::string("<content_rating type=\"oars-1.1\""),
          std::string("<release version=\""), std::string("<project_license>GPL-3.0-or-later</project_license>")})
        EXPECT_NE(metadata.find(part), std::string::npos) << part;
    EXPECT_EQ(metadata.find("<screenshot"), std::string::npos) << "no screenshot until one is hosted";
}

TEST(InstalledFiles, TheManualPageCopyrightAndChangelog) {
    const std::string copyright = readWhole(installed("share/doc/quintavel/copyright"));
    EXPECT_NE(copyright.find("License: GPL-3+"), std::string::npos) << copyright;
    EXPECT_NE(copyright.find("/usr/share/common-licenses/GPL-3"), std::string::npos) << copyright;
    const std::string changelog = readWhole(installed("share/doc/quintavel/changelog.gz"));
    // These two bytes open every gzip file; the contents aren't unpacked. A missing changelog
    // gives an empty string here and fails too.
    EXPECT_EQ(changelog.substr(0, 2), "\x1f\x8b") << "compressed with gzip";
    if (!QV_MANUAL_PAGE) GTEST_SKIP() << "built without help2man: no manual page";
    const std::string page = readWhole(installed("share/man/man6/quintavel.6"));
    EXPECT_NE(page.find(".TH QUINTAVEL \"6\""), std::string::npos) << page.substr(0, 200);
    // The page is roff source, where a literal minus is written \-, so the option --save-dir
    // appears with a backslash before each dash.
    EXPECT_NE(page.find("\\-\\-save\\-dir"), std::string::npos) << "the options from --help";
}

}  // namespace
}  // namespace qv::test
