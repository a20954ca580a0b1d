/*
 * Swaps the queue out before writing, so requests made meanwhile wait for the next call.
 */
#include "app/frame_capture.h"

namespace qv {

void FrameCapture::serve(const Writer& write) {
    std::vector<std::filesystem::path> files;
    files.swap(waiting_);
    for (const std::filesystem::path& file : files) write(file);
}

}  // namespace qv
