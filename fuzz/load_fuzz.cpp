// The load fuzzer: each input is a save folder (see save_input.h). Its files are put in a scratch folder and a
// fresh game loads them as a player's game does, three steps into the game room, then plays on long enough for
// the loaded buses to seek their paths and the map step to take its turn. Nothing the files say may crash the
// game, hang it or make it allocate without bound.
#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>

#include "app/session.h"
#include "fuzz/save_input.h"

namespace {

// Past the load (step 3) and the map step (step 30), not yet at the first autosave (step 60).
constexpr int kStepsPlayed = 45;

// One save folder for the whole run, emptied before every input and removed at the end.
class ScratchFolder {
public:
    ScratchFolder()
        : path_(std::filesystem::temp_directory_path() / ("quintavel-load-fuzz-" + std::to_string(::getpid()))) {}
    ~ScratchFolder() {
        std::error_code ignored;
        std::filesystem::remove_all(path_, ignored);
    }
    const std::filesystem::path& emptied() {
        std::filesystem::remove_all(path_);
        std::filesystem::create_directories(path_);
        return path_;
    }

private:
    std::filesystem::path path_;
};

void writeFolder(const std::filesystem::path& folder, const qv::fuzz::SaveInput& files) {
    for (std::size_t f = 0; f < files.size(); ++f)
        if (files[f]) std::ofstream(folder / qv::kSaveFileNames[f], std::ios::binary) << *files[f];
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static ScratchFolder scratch;
    const std::filesystem::path& folder = scratch.emptied();
    writeFolder(folder, qv::fuzz::unpackSave({reinterpret_cast<const char*>(data), size}));
    qv::Session session(qv::GameOptions{.seed = 1, .saveDir = folder});
    session.step(kStepsPlayed, qv::Session::Frames::LastOnly);
    return 0;
}
