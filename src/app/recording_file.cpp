/*
 * Passes the recorder's text to the file after every step, through a string buffer that already
 * holds the header when the recorder is built.
 */
#include "app/recording_file.h"

namespace qv {

RecordingFile::RecordingFile(const std::filesystem::path& file, double windowW, double windowH)
    : file_(file), recorder_(lines_, windowW, windowH) {}

void RecordingFile::step() {
    recorder_.step();
    passLines();
}

bool RecordingFile::finish() {
    recorder_.finish();
    passLines();
    return file_.finish();
}

void RecordingFile::passLines() {
    if (lines_.tellp() <= 0) return;
    file_.append(lines_.view());
    // Emptied so that no line is appended twice.
    lines_.str({});
}

}  // namespace qv
