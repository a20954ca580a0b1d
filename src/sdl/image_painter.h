// Paints catalog images on worker threads, one Cairo surface per thread, so the window can show its first frames
// while the rest of the art is still being painted. Each frame of an image is painted when asked for, since most
// frames of a sign, a label or the tutorial are never shown, and handed over whole or not at all, so nothing
// half-painted ever reaches a texture.
#pragma once

#include <condition_variable>
#include <cstdint>
#include <deque>
#include <functional>
#include <mutex>
#include <thread>
#include <vector>

#include "platform/sprites.h"
#include "sdl/coverage_pieces.h"

namespace qv::sdl {

// One frame's pixels in the textures' format (ARGB8888, straight alpha), with its covered pieces.
struct PaintedFrame {
    int width = 0, height = 0;  // 0 x 0: the frame paints nothing
    std::vector<std::uint32_t> pixels;
    std::vector<CoveragePiece> pieces;
};

struct PaintedImage {
    SpriteId sprite = kNoSprite;
    int frame = 0;
    double scale = 1;
    PaintedFrame picture;
};

// Which images are painted first: those a frame is waiting for, then the map's, then the rest asked ahead.
enum class PaintUrgency { Shown = 0, Map = 1, Later = 2 };

class ImagePainter {
public:
    // Called on the painting thread before each frame is painted; tests hold the painter in it.
    using FrameHook = std::function<void(SpriteId sprite, int frame)>;

    // `threads` 0: one fewer than the machine's cores, from one to four. Threads start at the first request.
    explicit ImagePainter(SpriteTable sprites, unsigned threads = 0, FrameHook hook = {});
    ~ImagePainter();
    ImagePainter(const ImagePainter&) = delete;
    ImagePainter& operator=(const ImagePainter&) = delete;

    // Queues a frame of an image; asking again for one still queued only makes it more urgent.
    void request(SpriteId sprite, int frame, double scale, PaintUrgency urgency);
    // Drops the queued images of a scale no frame needs any more.
    void forget(double scale);
    // The frames painted since the last call.
    std::vector<PaintedImage> takeFinished();
    // Paints a queued frame on the calling thread, or waits until a painting thread hands one over; false when
    // nothing is queued, painting or waiting to be taken.
    bool helpOrWait();

private:
    struct Job {
        SpriteId sprite;
        int frame;
        double scale;
        PaintUrgency urgency;
        bool same(const Job& o) const { return sprite == o.sprite && frame == o.frame && scale == o.scale; }
    };

    void startThreads();
    void work();
    bool popJob(Job& job);  // the most urgent, oldest first; needs the lock
    PaintedImage paint(const Job& job);
    // Paints outside the lock and hands the frame over.
    void paintOne(std::unique_lock<std::mutex>& lock, const Job& job);

    SpriteTable sprites_;
    unsigned threadCount_;
    FrameHook hook_;
    std::mutex mutex_;
    std::condition_variable wake_;      // a job was queued, or the painter stops
    std::condition_variable finished_;  // an image was handed over
    std::deque<Job> queue_;
    std::vector<PaintedImage> done_;
    std::vector<Job> painting_;
    bool stopping_ = false;
    std::vector<std::thread> threads_;
};

}  // namespace qv::sdl
