/*
 * Finds and reads files in the install tree for the tests. Paths go through installed, and
 * menuCommand builds on menuEntry; a file that can't be opened yields empty text or an empty map
 * instead of an error.
 */
#include "install_files.h"

#include <fstream>
#include <sstream>

namespace qv::test {

namespace fs = std::filesystem;

fs::path installed(const fs::path& underUsr) { return fs::path(QV_INSTALL_TREE) / "usr" / underUsr; }

std::string readWhole(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

std::map<std::string, std::string> menuEntry() {
    std::ifstream in(installed("share/applications") / (std::string(QV_APP_ID) + ".desktop"));
    std::map<std::string, std::string> keys;
    bool inEntry = false;
    for (std::string line; std::getline(in, line);) {
        // Another group's header turns inEntry off, so its own Name or Exec can't overwrite the
        // main entry's.
        if (line.starts_with("[")) inEntry = line == "[Desktop Entry]";
        const std::size_t equals = line.find('=');
        if (inEntry && equals != std::string::npos) keys[line.substr(0, equals)] = line.substr(equals + 1);
    }
    return keys;
}

std::vector<std::string> menuCommand() {
    std::istringstream exec(menuEntry()["Exec"]);
    std::vector<std::string> words;
    for (std::string word; exec >> word;)
        if (!word.starts_with("%")) words.push_back(word);
    if (words.empty()) return words;
    if (words[0].starts_with("/")) {
        // Joined as strings, because the / of fs::path would drop the tree in front of an absolute
        // path.
        words[0] = QV_INSTALL_TREE + words[0];  // an absolute program lies where the install put it
    } else if (words[0].find('/') == std::string::npos) {
        // The first folder holding the program wins; a name found in neither stays bare.
        for (const char* folder : {"bin", "games"}) {
            const fs::path program = installed(folder) / words[0];
            if (fs::exists(program)) {
                words[0] = program.string();
                break;
            }
        }
    }
    return words;
}

}  // namespace qv::test
