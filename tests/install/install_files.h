// The game as `cmake --install` lays it out under /usr in the test build's install tree, and its menu entry.
#pragma once

#include <filesystem>
#include <map>
#include <string>
#include <vector>

namespace qv::test {

// A path under the install tree's /usr, such as "share/applications".
std::filesystem::path installed(const std::filesystem::path& underUsr);

std::string readWhole(const std::filesystem::path& file);

// The keys of the [Desktop Entry] group of the installed menu entry.
std::map<std::string, std::string> menuEntry();

// The command the menu entry's Exec key runs, as words, with its field codes (%f, %U, ...) dropped and the
// program found in the install tree: by its path there, or in its program folders as a desktop finds it on PATH.
std::vector<std::string> menuCommand();

}  // namespace qv::test
