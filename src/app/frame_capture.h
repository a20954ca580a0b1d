// The screenshots the game has asked for and a front end has not yet written: the window writes them from its
// pixels, a headless game from its draw list, each right after it has drawn a frame.
#pragma once

#include <filesystem>
#include <functional>
#include <vector>

#include "platform/screen_capture.h"

namespace qv {

class FrameCapture final : public ScreenCapture {
public:
    using Writer = std::function<void(const std::filesystem::path&)>;

    void request(const std::filesystem::path& file) override { waiting_.push_back(file); }
    bool waiting() const { return !waiting_.empty(); }
    // Writes every waiting screenshot with `write`, which reports its own failures on stderr; a failed one is
    // dropped, never retried, so a full disk costs one message a press.
    void serve(const Writer& write);

private:
    std::vector<std::filesystem::path> waiting_;
};

}  // namespace qv
