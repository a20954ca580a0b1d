// One fuzz input as a save folder: the six files' texts in writing order, each ended by a separator byte that
// no real save holds, so a save packs into one input and any input unpacks into a folder.
#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>

#include "persistence/save_set.h"

namespace qv::fuzz {

inline constexpr char kFileEnd = '\x1e';  // the ASCII record separator

// One text per file, indexed by SaveFile. An empty text stands for a missing file (a save never writes an
// empty one), and so do the files after an input that ends early.
using SaveInput = std::array<std::optional<std::string>, kSaveFileCount>;

inline SaveInput unpackSave(std::string_view input) {
    SaveInput files;
    for (std::optional<std::string>& file : files) {
        const std::size_t end = input.find(kFileEnd);
        if (end != 0 && !input.empty()) file = std::string(input.substr(0, end));
        input.remove_prefix(end == std::string_view::npos ? input.size() : end + 1);
    }
    return files;
}

inline std::string packSave(const SaveInput& files) {
    std::string input;
    for (const std::optional<std::string>& file : files) input += file.value_or("") + kFileEnd;
    return input;
}

}  // namespace qv::fuzz
