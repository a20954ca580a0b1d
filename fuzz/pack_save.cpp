// pack_save FOLDER OUT: packs the save files of a folder into one input of the load fuzzer, for its seeds.
#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <sstream>

#include "fuzz/save_input.h"

int main(int argc, char** argv) {
    if (argc != 3) {
        std::cerr << "usage: pack_save FOLDER OUT\n";
        return 2;
    }
    const std::filesystem::path folder = argv[1];
    qv::fuzz::SaveInput files;
    for (std::size_t f = 0; f < qv::kSaveFileCount; ++f) {
        std::ifstream in(folder / qv::kSaveFileNames[f], std::ios::binary);
        if (!in) continue;
        std::ostringstream text;
        text << in.rdbuf();
        files[f] = text.str();
    }
    if (std::ranges::none_of(files, [](const auto& file) { return file.has_value(); })) {
        std::cerr << "pack_save: no save file in " << folder.string() << "\n";
        return 1;
    }
    std::ofstream out(argv[2], std::ios::binary);
    out << qv::fuzz::packSave(files);
    if (!out.flush()) {
        std::cerr << "pack_save: cannot write " << argv[2] << "\n";
        return 1;
    }
    return 0;
}
