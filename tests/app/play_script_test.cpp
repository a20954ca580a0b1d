// scripts/play's choice of save folder: the player's data folder, unless the player names one.
#include <gtest/gtest.h>

#include <array>
#include <cstdio>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

namespace {

// What qv_play_arguments hands the game, one argument a line, in a shell with only HOME and perhaps
// XDG_DATA_HOME set. Every word is single-quoted, so a test may use spaces.
std::string playArguments(const std::string& xdgDataHome, const std::vector<std::string>& args) {
    const std::filesystem::path setup = std::filesystem::path(__FILE__).parent_path() / "../../scripts/setup.sh";
    std::string command = "env -i HOME=/home/player ";
    if (!xdgDataHome.empty()) command += "XDG_DATA_HOME='" + xdgDataHome + "' ";
    command += "bash -c 'source \"$0\" && qv_play_arguments \"$@\" && printf \"%s\\n\" \"${QV_PLAY_ARGS[@]}\"' '" +
               setup.string() + "'";
    for (const std::string& a : args) command += " '" + a + "'";
    const std::unique_ptr<FILE, int (*)(FILE*)> pipe(popen(command.c_str(), "r"), pclose);
    std::string out;
    std::array<char, 256> chunk{};
    while (pipe && std::fgets(chunk.data(), chunk.size(), pipe.get())) out += chunk.data();
    return out;
}

TEST(PlayScript, SavesGoToThePlayersDataFolderUnlessThePlayerNamesOne) {
    struct Case {
        std::string xdgDataHome;
        std::vector<std::string> args;
        std::string handedOn;
    };
    const Case cases[] = {
        {"", {}, "--save-dir\n/home/player/.local/share/quintavel\n"},
        {"", {"--seed", "7"}, "--save-dir\n/home/player/.local/share/quintavel\n--seed\n7\n"},
        {"/data", {"--seed", "7"}, "--save-dir\n/data/quintavel\n--seed\n7\n"},
        {"relative/data", {}, "--save-dir\n/home/player/.local/share/quintavel\n"},
        {"/data", {"--seed", "7", "--save-dir", "my saves"}, "--seed\n7\n--save-dir\nmy saves\n"},
    };
    for (const Case& c : cases) EXPECT_EQ(playArguments(c.xdgDataHome, c.args), c.handedOn) << c.xdgDataHome;
}

}  // namespace
