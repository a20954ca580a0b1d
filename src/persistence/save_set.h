// The seven files of one saved game (the six of the world and the company's books): their names in the order a
// save writes them, and the texts of one save.
#pragma once

#include <array>
#include <cstddef>
#include <string>

namespace qv {

// The files of a save, in the order a save writes them. What handles the set (the writer with its commit record,
// the start's roll-forward and sweep, the new game's move into previous/, the load) goes over this list, so a
// file added here, with its place in SaveFile, is saved, finished, moved and read with the others.
inline constexpr std::array kSaveFileNames{"Terrain1.ini", "Terrain2.ini", "Save.ini",   "Objects.ini",
                                           "Array.ini",    "Array2.ini",   "Finance.ini"};
inline constexpr std::size_t kSaveFileCount = kSaveFileNames.size();

// Where each file stands in kSaveFileNames.
enum class SaveFile : std::size_t { Terrain1, Terrain2, Save, Objects, Array, Array2, Finance };

inline constexpr const char* saveFileName(SaveFile f) { return kSaveFileNames[static_cast<std::size_t>(f)]; }

// Every file of a save carries the same counter under this key in its "Save" section, so a load can tell
// files of one save from files of two.
inline constexpr const char* kSaveCounterKey = "savecounter";

// The form of the save files, in "Save.ini" after the globals, so that a later change of the files can tell the
// files of an older game from its own. Files without the key are of this form too.
inline constexpr const char* kSaveFormatKey = "saveformat";
inline constexpr double kSaveFormat = 1;

// One save as text, taken in one step and written later.
struct SaveTexts {
    std::array<std::string, kSaveFileCount> files;  // indexed by SaveFile
    double counter = 0;                             // the counter every file carries
    std::string& operator[](SaveFile f) { return files[static_cast<std::size_t>(f)]; }
    const std::string& operator[](SaveFile f) const { return files[static_cast<std::size_t>(f)]; }
};

}  // namespace qv
