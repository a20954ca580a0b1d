// Where the game sends its screenshots: it names a PNG file, and the front end writes a drawn frame into it (the
// window's pixels, or the draw list rendered when there is no window).
#pragma once

#include <filesystem>
#include <vector>

namespace qv {

class ScreenCapture {
public:
    virtual ~ScreenCapture() = default;
    // Writes the frame of the step that asks to the file once that frame is drawn (the next frame drawn, when
    // the front end skips drawing that step). A screenshot that cannot be written is one line on stderr; the
    // game goes on.
    virtual void request(const std::filesystem::path& file) = 0;
};

// For a game with no front end drawing its frames (benchmarks, tests of the game alone): remembers what was
// asked and writes nothing.
class NullScreenCapture final : public ScreenCapture {
public:
    void request(const std::filesystem::path& file) override { requests_.push_back(file); }
    const std::vector<std::filesystem::path>& requests() const { return requests_; }

private:
    std::vector<std::filesystem::path> requests_;
};

}  // namespace qv
