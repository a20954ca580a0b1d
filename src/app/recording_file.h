// A recording of the player's input on its way into a file: the script reaches the file as the game goes and is
// put in place whole when the game ends, so a failed write is reported and never leaves half a script behind.
#pragma once

#include <filesystem>
#include <sstream>

#include "app/input_recorder.h"
#include "platform/safe_write.h"

namespace qv {

class RecordingFile {
public:
    // Opens the file at once, so a path that cannot be written is reported before the game starts.
    RecordingFile(const std::filesystem::path& file, double windowW, double windowH);

    bool ok() const { return file_.ok(); }
    void event(const InputEvent& e, double windowW, double windowH) { recorder_.event(e, windowW, windowH); }
    // One step ran: its lines go to the file.
    void step();
    // Writes the last lines and puts the file in place; false (reported on stderr) when any write failed.
    bool finish();

private:
    void passLines();

    SafeFileWriter file_;
    std::ostringstream lines_;  // what the recorder wrote since the last pass
    InputRecorder recorder_;
};

}  // namespace qv
