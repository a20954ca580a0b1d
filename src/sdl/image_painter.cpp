/*
 * Runs a job queue under one mutex, shared by worker threads and a caller that wants to help. A
 * job moves from queue_ to painting_ while it is drawn, then into done_, where takeFinished()
 * collects the whole batch. wake_ tells workers of new jobs or of stopping; finished_ tells
 * helpOrWait() that a frame was handed over. The drawing itself runs with the mutex released, so
 * requests never wait for a picture.
 */
#include "sdl/image_painter.h"

#include <SDL.h>

#include <algorithm>
#include <utility>

#include "art/painter.h"

namespace qv::sdl {

namespace {

constexpr int kPieceBlock = 8;  // smaller blocks skip more empty pixels but cost more draw calls

// A single non-zero byte counts as paint; a fully transparent bitmap gives the 0 x 0 frame.
bool paintsSomething(const art::Bitmap& b) {
    return b.width > 0 && b.height > 0 &&
           std::any_of(b.rgba.begin(), b.rgba.end(), [](std::uint8_t v) { return v != 0; });
}

PaintedFrame textureFrame(const art::Bitmap& bitmap) {
    PaintedFrame out;
    if (!paintsSomething(bitmap)) return out;
    out.width = bitmap.width;
    out.height = bitmap.height;
    out.pixels.resize(static_cast<std::size_t>(bitmap.width) * bitmap.height);
    SDL_ConvertPixels(bitmap.width, bitmap.height, SDL_PIXELFORMAT_RGBA32, bitmap.rgba.data(), bitmap.width * 4,
                      SDL_PIXELFORMAT_ARGB8888, out.pixels.data(), bitmap.width * 4);
    out.pieces = coveragePieces(bitmap, kPieceBlock);
    return out;
}

// Past a few threads painting gets little faster (the caller paints too while it waits), and every thread keeps
// memory of its own for the largest image it has painted.
constexpr unsigned kMostThreads = 4;

unsigned defaultThreads() {
    const unsigned cores = std::thread::hardware_concurrency();
    // Unknown (0) or one core gives 1 thread, 3 cores give 2, and 8 cores give 7, cut to 4.
    return std::clamp(cores > 1 ? cores - 1 : 1, 1u, kMostThreads);
}

}  // namespace

ImagePainter::ImagePainter(SpriteTable sprites, unsigned threads, FrameHook hook)
    : sprites_(sprites), threadCount_(threads > 0 ? threads : defaultThreads()), hook_(std::move(hook)) {}

ImagePainter::~ImagePainter() {
    {
        // Set under the lock, so a worker between testing its condition and falling asleep cannot
        // miss the wake-up. Frames already being painted are finished before the joins return.
        const std::lock_guard lock(mutex_);
        stopping_ = true;
        queue_.clear();
    }
    wake_.notify_all();
    for (std::thread& t : threads_) t.join();
}

void ImagePainter::startThreads() {
    art::prepareTextForThreads();
    threads_.reserve(threadCount_);
    for (unsigned k = 0; k < threadCount_; ++k) threads_.emplace_back([this] { work(); });
}

void ImagePainter::request(SpriteId sprite, int frame, double scale, PaintUrgency urgency) {
    if (sprite < 0 || static_cast<std::size_t>(sprite) >= sprites_.size() || frame < 0 ||
        frame >= sprites_[static_cast<std::size_t>(sprite)].frames)
        return;
    {
        const Job job{sprite, frame, scale, urgency};
        const std::lock_guard lock(mutex_);
        if (threads_.empty()) startThreads();
        const auto same = [&](const Job& j) { return j.same(job); };
        // A frame in painting_ has left queue_, so both are searched. One waiting in done_ is not
        // looked for and would be painted again.
        if (std::any_of(painting_.begin(), painting_.end(), same)) return;
        const auto queued = std::find_if(queue_.begin(), queue_.end(), same);
        if (queued != queue_.end()) {
            // The smaller value is the more urgent, so a later, lazier request never demotes the
            // job.
            queued->urgency = std::min(queued->urgency, urgency);
            return;
        }
        queue_.push_back(job);
    }
    wake_.notify_one();
}

// A frame of this scale already being painted still arrives through takeFinished().
void ImagePainter::forget(double scale) {
    const std::lock_guard lock(mutex_);
    std::erase_if(queue_, [&](const Job& j) { return j.scale == scale; });
}

std::vector<PaintedImage> ImagePainter::takeFinished() {
    const std::lock_guard lock(mutex_);
    return std::exchange(done_, {});
}

bool ImagePainter::popJob(Job& job) {
    if (queue_.empty()) return false;
    // min_element returns the first of equals, which keeps jobs of one urgency in the order they
    // were queued.
    const auto most = std::min_element(queue_.begin(), queue_.end(),
                                       [](const Job& a, const Job& b) { return a.urgency < b.urgency; });
    job = *most;
    queue_.erase(most);
    return true;
}

PaintedImage ImagePainter::paint(const Job& job) {
    if (hook_) hook_(job.sprite, job.frame);
    return {job.sprite, job.frame, job.scale, textureFrame(art::paintFrame(job.sprite, job.frame, job.scale))};
}

void ImagePainter::paintOne(std::unique_lock<std::mutex>& lock, const Job& job) {
    painting_.push_back(job);
    lock.unlock();
    PaintedImage image = paint(job);
    lock.lock();
    // Leaving painting_ and entering done_ happen under one hold of the lock; otherwise a waiter
    // could find both empty and give up too early.
    std::erase_if(painting_, [&](const Job& j) { return j.same(job); });
    done_.push_back(std::move(image));
    finished_.notify_all();
}

void ImagePainter::work() {
    std::unique_lock lock(mutex_);
    for (;;) {
        wake_.wait(lock, [this] { return stopping_ || !queue_.empty(); });
        if (stopping_) return;
        Job job{};
        if (popJob(job)) paintOne(lock, job);
    }
}

bool ImagePainter::helpOrWait() {
    std::unique_lock lock(mutex_);
    if (!done_.empty()) return true;
    Job job{};
    if (popJob(job)) {
        paintOne(lock, job);
        return true;
    }
    // The queue is empty here, so only frames in painting_ can still arrive; with none, waiting
    // would never end.
    finished_.wait(lock, [this] { return !done_.empty() || painting_.empty(); });
    return !done_.empty();
}

}  // namespace qv::sdl
