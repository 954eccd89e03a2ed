#pragma once
// Rasterises SVG files on worker threads (SDL2_image's SVG loader), going
// through the disk cache first. Only surfaces are made here; textures are
// the render thread's business.
#include <condition_variable>
#include <cstdint>
#include <deque>
#include <mutex>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

#include <SDL_surface.h>

#include "platform/sdl/disk_cache.h"

namespace ff::sdl {

// Width over height of an SVG from its root element's width and height, or
// its viewBox; 1 when neither says.
float svgAspect(std::string_view svgText);

class Rasterizer {
  public:
    // `threads` 0: one less than the machine's cores, at least one, at most four;
    // where threads are not available, each request is done as it is made.
    explicit Rasterizer(DiskCache cache, int threads = 0);
    ~Rasterizer();
    Rasterizer(const Rasterizer&) = delete;
    Rasterizer& operator=(const Rasterizer&) = delete;

    // Queues the file at `path` to be rasterised so that it covers w x h
    // pixels when stretched to them (the picture keeps its shape, so one
    // side may come out larger); `exact`: then stretched to exactly w x h,
    // there and not on the caller's thread. `ticket` comes back with the result.
    void request(std::string path, int w, int h, std::uint64_t ticket, bool exact = false);

    struct Result {
        std::uint64_t ticket;
        SDL_Surface* surface;  // owned by the taker; nullptr: unreadable file
        float aspect = 0;      // width over height of the picture made, before any stretch
    };
    // Moves the results finished so far to `out` (appended).
    void takeFinished(std::vector<Result>& out);
    // Blocks until every queued request has finished.
    void waitIdle();
    // Blocks until a result is there to take, or nothing is queued or running.
    void waitForResult();

    // One job done on the calling thread; what the workers run.
    static SDL_Surface* rasterise(const std::string& path, int w, int h, const DiskCache& cache);

  private:
    struct Job {
        std::string path;
        int w, h;
        std::uint64_t ticket;
        bool exact;
    };
    void work();
    static Result make(const Job& job, const DiskCache& cache);

    DiskCache cache_;
    std::mutex mutex_;
    std::condition_variable wake_;
    std::condition_variable idle_;  // a result came, or the last job ended
    std::deque<Job> jobs_;
    std::vector<Result> done_;
    int busy_ = 0;
    bool stop_ = false;
    std::vector<std::thread> threads_;
};

}  // namespace ff::sdl
