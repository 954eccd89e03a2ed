#include "platform/sdl/rasterizer.h"

#include <malloc.h>
#include <algorithm>
#include <cctype>
#include <charconv>
#include <cmath>
#include <iterator>
#include <optional>
#include <string>
#include <system_error>

#include <SDL_image.h>

#include "platform/base/host.h"
#include "platform/base/log.h"
#include "platform/storage/storage.h"

namespace ff::sdl {
namespace {

// Blocks at least this large get a mapping of their own (a raster of 180 x 180 pixels).
constexpr int kOwnMappingBytes = 128 * 1024;

// The number at the start of an attribute value ("120", "120px", "12.5");
// nothing for percentages, which say nothing about the shape.
bool leadingNumber(std::string_view v, float& out) {
    auto [end, ec] = std::from_chars(v.data(), v.data() + v.size(), out);
    if (ec != std::errc() || out <= 0) return false;
    return end == v.data() + v.size() || *end != '%';
}

std::string_view attribute(std::string_view tag, std::string_view name) {
    for (std::size_t at = tag.find(name); at != std::string_view::npos;
         at = tag.find(name, at + 1)) {
        // A whole attribute name: preceded by space, followed by '='.
        if (at == 0 || !std::isspace(static_cast<unsigned char>(tag[at - 1]))) continue;
        std::size_t eq = at + name.size();
        while (eq < tag.size() && std::isspace(static_cast<unsigned char>(tag[eq]))) ++eq;
        if (eq >= tag.size() || tag[eq] != '=') continue;
        std::size_t q = eq + 1;
        while (q < tag.size() && std::isspace(static_cast<unsigned char>(tag[q]))) ++q;
        if (q >= tag.size() || (tag[q] != '"' && tag[q] != '\'')) continue;
        std::size_t close = tag.find(tag[q], q + 1);
        if (close == std::string_view::npos) return {};
        return tag.substr(q + 1, close - q - 1);
    }
    return {};
}

// The root element's start tag: the first "<svg" outside comments.
std::string_view rootTag(std::string_view text) {
    for (std::size_t at = text.find('<'); at != std::string_view::npos;
         at = text.find('<', at + 1)) {
        std::string_view rest = text.substr(at);
        if (rest.starts_with("<!--")) {
            at = text.find("-->", at);
            if (at == std::string_view::npos) return {};
            continue;
        }
        if (rest.starts_with("<svg") && rest.size() > 4 &&
            (std::isspace(static_cast<unsigned char>(rest[4])) || rest[4] == '>' || rest[4] == '/'))
            return rest.substr(0, rest.find('>'));
    }
    return {};
}

// Width over height as the root element gives it; nothing when it gives no size.
std::optional<float> sizedAspect(std::string_view text) {
    std::string_view tag = rootTag(text);
    if (tag.empty()) return std::nullopt;
    float w = 0, h = 0;
    if (leadingNumber(attribute(tag, "width"), w) && leadingNumber(attribute(tag, "height"), h))
        return w / h;
    std::string_view box = attribute(tag, "viewBox");
    float v[4] = {0, 0, 0, 0};
    for (float& f : v) {
        while (!box.empty() && (box.front() == ' ' || box.front() == ',')) box.remove_prefix(1);
        auto [end, ec] = std::from_chars(box.data(), box.data() + box.size(), f);
        if (ec != std::errc()) return std::nullopt;
        box.remove_prefix(static_cast<std::size_t>(end - box.data()));
    }
    if (v[2] > 0 && v[3] > 0) return v[2] / v[3];
    return std::nullopt;
}

}  // namespace

float svgAspect(std::string_view text) {
    return sizedAspect(text).value_or(1);
}

Rasterizer::Rasterizer(DiskCache cache, int threads) : cache_(std::move(cache)) {
    // Rasters are large and made on the workers: freed, they would stay in
    // the workers' malloc arenas. Mapped on their own, they go back at once.
    mallopt(M_MMAP_THRESHOLD, kOwnMappingBytes);
    if (!host::threadsAvailable())
        threads = 0;  // each request is done as it comes
    else if (threads <= 0)
        threads = std::clamp(static_cast<int>(std::thread::hardware_concurrency()) - 1, 1, 4);
    try {
        for (int i = 0; i < threads; ++i) threads_.emplace_back([this] { work(); });
    } catch (const std::system_error& e) {
        // Short of memory or threads: fewer workers, or the render thread itself.
        Log::warning("Started " + std::to_string(threads_.size()) + " of " +
                     std::to_string(threads) + " picture workers (" + e.what() + ")");
    }
}

Rasterizer::~Rasterizer() {
    {
        std::lock_guard lock(mutex_);
        stop_ = true;
        jobs_.clear();
    }
    wake_.notify_all();
    for (auto& t : threads_) t.join();
    for (Result& r : done_) SDL_FreeSurface(r.surface);
}

void Rasterizer::request(std::string path, int w, int h, std::uint64_t ticket, bool packed) {
    Job job{std::move(path), w, h, ticket, packed};
    if (threads_.empty()) {
        Result r = run(job, cache_);
        std::lock_guard lock(mutex_);
        done_.push_back(std::move(r));
        return;
    }
    {
        std::lock_guard lock(mutex_);
        jobs_.push_back(std::move(job));
    }
    wake_.notify_one();
}

void Rasterizer::takeFinished(std::vector<Result>& out) {
    std::lock_guard lock(mutex_);
    out.insert(out.end(), std::make_move_iterator(done_.begin()),
               std::make_move_iterator(done_.end()));
    done_.clear();
}

void Rasterizer::waitIdle() {
    std::unique_lock lock(mutex_);
    idle_.wait(lock, [this] { return jobs_.empty() && busy_ == 0; });
}

void Rasterizer::work() {
    // SDL keeps a failed load's error text per thread; a thread SDL did not
    // start must hand it back itself, or it stays allocated after the thread.
    struct ErrorTextRelease {
        ~ErrorTextRelease() { SDL_TLSCleanup(); }
    } release;
    std::unique_lock lock(mutex_);
    for (;;) {
        wake_.wait(lock, [this] { return stop_ || !jobs_.empty(); });
        if (stop_) return;
        Job job = std::move(jobs_.front());
        jobs_.pop_front();
        ++busy_;
        lock.unlock();
        Result r = run(job, cache_);
        lock.lock();
        done_.push_back(std::move(r));
        --busy_;
        if (jobs_.empty() && busy_ == 0) idle_.notify_all();
    }
}

SDL_Surface* Rasterizer::rasterise(const std::string& path, int w, int h, const DiskCache& cache) {
    return run({path, w, h, 0, false}, cache).surface;
}

Rasterizer::Result Rasterizer::run(const Job& job, const DiskCache& cache) {
    const int w = job.w, h = job.h;
    Result result{job.ticket, nullptr, {}};
    auto bytes = readFile(job.path);
    if (!bytes) return result;
    const std::uint64_t hash = contentHash(*bytes);
    if (job.packed) {
        if (auto entry = cache.find(hash, w, h)) {
            result.packed = std::move(*entry);
            return result;
        }
    } else if ((result.surface = cache.load(hash, w, h))) {
        return result;
    }
    // Without a size the loader fails, and leaks the empty picture it parsed
    // each time: such a file is no picture, and is not given to it.
    const std::optional<float> shape = sizedAspect(*bytes);
    if (!shape) return result;
    // The loader fits the picture into the size it is given, keeping its
    // shape; ask for a box of that shape around w x h so it covers both.
    const float aspect = *shape;
    const int boxW = std::max(w, static_cast<int>(std::ceil(h * aspect)));
    const int boxH = std::max(h, static_cast<int>(std::ceil(w / aspect)));
    SDL_RWops* rw = SDL_RWFromConstMem(bytes->data(), static_cast<int>(bytes->size()));
    SDL_Surface* loaded = rw ? IMG_LoadSizedSVG_RW(rw, boxW, boxH) : nullptr;
    if (rw) SDL_RWclose(rw);
    if (!loaded) return result;
    result.surface = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_ARGB8888, 0);
    SDL_FreeSurface(loaded);
    if (result.surface) cache.store(hash, w, h, result.surface);
    return result;
}

}  // namespace ff::sdl
