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
    // side may come out larger). `ticket` comes back with the result. With
    // `packed`, a raster found in the disk cache comes back still packed,
    // for the taker to unpack straight where it keeps its pixels.
    void request(std::string path, int w, int h, std::uint64_t ticket, bool packed = false);

    struct Result {
        std::uint64_t ticket;
        SDL_Surface* surface;  // owned by the taker; nullptr: unreadable file, or packed
        DiskCache::Packed packed;
    };
    // Moves the results finished so far to `out` (appended).
    void takeFinished(std::vector<Result>& out);
    // Blocks until every queued request has finished.
    void waitIdle();

    // One job done on the calling thread; what the workers run.
    static SDL_Surface* rasterise(const std::string& path, int w, int h, const DiskCache& cache);

  private:
    struct Job {
        std::string path;
        int w, h;
        std::uint64_t ticket;
        bool packed;
    };
    static Result run(const Job& job, const DiskCache& cache);
    void work();

    DiskCache cache_;
    std::mutex mutex_;
    std::condition_variable wake_;
    std::condition_variable idle_;
    std::deque<Job> jobs_;
    std::vector<Result> done_;
    int busy_ = 0;
    bool stop_ = false;
    std::vector<std::thread> threads_;
};

}  // namespace ff::sdl
