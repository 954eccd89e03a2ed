#include "platform/sdl/sprite_textures.h"

#include <malloc.h>
#include <algorithm>
#include <array>
#include <cmath>
#include <utility>

#include "platform/base/log.h"
#include "platform/storage/assets.h"

namespace ff::sdl {
namespace {

// A size not drawn for this many frames (3 s at 60 fps) gives its memory back.
constexpr long long kKeepFrames = 180;
// A stepped size stands in while a size changes; once unused it goes sooner,
// and so does a big raster (a curtain that covers the screen only between
// scenes is read again from the disk cache at the next one).
constexpr long long kKeepSteppedFrames = 10;
constexpr long long kBigPixels = 1 << 20;
// While a scene starts (its sprites grow into place under the lifting
// curtain), a raster not drawn while another of its picture is goes within
// a few frames: a size passed on the way. Later a size may well come back
// (a pulse), and is kept as long as any other.
constexpr long long kStartFrames = 120;
constexpr long long kKeepPassedFrames = 2;

// The ladder of stepped sizes begins 4, 8, 12, 16, 20, 28, 36. Unused places at the end hold the
// largest side, which keeps the array sorted and gives the search in rasterStep an entry to stop
// at.
constexpr auto kSteps = [] {
    std::array<int, 64> steps{};
    int v = 4;
    std::size_t n = 0;
    while (v < kMaxRasterSide) {
        steps[n++] = v;
        v = (v * 5 / 4 + 3) / 4 * 4;  // a quarter more, rounded up to 4 pixels
    }
    for (; n < steps.size(); ++n) steps[n] = kMaxRasterSide;
    return steps;
}();

// Ticket layout: height in bits 0 to 14, width in 15 to 29, mirrored in 30, exact in 31, file
// index from 32 up. A side therefore has to stay below 32768, and update() has to unpack the same
// layout.
constexpr int kSideBits = 15;
constexpr std::uint64_t kSideMask = (1u << kSideBits) - 1;

std::uint64_t ticketOf(std::size_t file, int w, int h, bool exact, bool mirrored) {
    return (static_cast<std::uint64_t>(file) << 32) | (std::uint64_t{exact} << 31) |
           (std::uint64_t{mirrored} << 30) | (static_cast<std::uint64_t>(w) << kSideBits) |
           static_cast<std::uint64_t>(h);
}

bool allOpaque(const SDL_Surface* s) {
    // A format without an alpha channel cannot be transparent. Otherwise the pixels are read as 32
    // bits each, and rows are found by pitch, which may be wider than the picture.
    if (!s->format->Amask) return true;
    for (int y = 0; y < s->h; ++y) {
        const auto* row = reinterpret_cast<const Uint32*>(
            static_cast<const Uint8*>(s->pixels) + static_cast<std::ptrdiff_t>(y) * s->pitch);
        for (int x = 0; x < s->w; ++x)
            if ((row[x] & s->format->Amask) != s->format->Amask) return false;
    }
    return true;
}

void mirrorRows(SDL_Surface* s) {
    for (int y = 0; y < s->h; ++y) {
        auto* row = reinterpret_cast<Uint32*>(static_cast<Uint8*>(s->pixels) +
                                              static_cast<std::ptrdiff_t>(y) * s->pitch);
        std::reverse(row, row + s->w);
    }
}

}  // namespace

int rasterStep(float pixels) {
    // Written as a negation so that NaN also ends up as 1.
    if (!(pixels > 1)) return 1;
    if (pixels <= 4) return static_cast<int>(std::ceil(pixels));
    if (pixels >= kMaxRasterSide) return kMaxRasterSide;
    // 21.2 pixels round up to 22 and take the step 28.
    return *std::lower_bound(kSteps.begin(), kSteps.end(), static_cast<int>(std::ceil(pixels)));
}

SpriteTextures::SpriteTextures(SDL_Renderer* renderer, Rasterizer& rasterizer)
    : renderer_(renderer), rasterizer_(rasterizer) {
    finished_.reserve(64);
}

void SpriteTextures::drawOnCpu(bool onCpu) {
    if (onCpu == onCpu_) return;
    onCpu_ = onCpu;
    // Made for the other way of drawing: made again when next asked for.
    for (auto& [name, f] : files_)
        std::erase_if(f.levels, [](Level& l) {
            if (l.waiting) return false;
            release(l);
            return true;
        });
}

SpriteTextures::~SpriteTextures() {
    // Queued jobs carry tickets that point into this object. Once they are done, update() takes
    // their results and frees the surfaces, so none is left in the rasterizer, which must still be
    // alive here.
    rasterizer_.waitIdle();
    update(false);
    for (auto& [name, f] : files_)
        for (Level& l : f.levels) release(l);
}

SpriteTextures::File& SpriteTextures::file(std::string_view name) {
    auto it = files_.find(name);
    if (it != files_.end()) return it->second;
    File f;
    std::string relative = "art/" + std::string(name) + ".svg";
    if (auto p = Assets::find(relative))
        f.path = *p;
    else
        Assets::reportUnusable(relative, "missing", "drawing nothing in its place");
    // The index is the place the entry takes in byTicket_ just below. A missing file is stored as
    // well, with an empty path, so it is reported once and get() returns nothing for it.
    f.index = byTicket_.size();
    it = files_.emplace(std::string(name), std::move(f)).first;
    byTicket_.push_back(&it->second);
    return it->second;
}

bool SpriteTextures::steady(File& f, const Size& size) {
    auto it = std::find_if(f.asked.begin(), f.asked.end(),
                           [&](const Asked& a) { return a.size == size; });
    if (it == f.asked.end()) {
        f.asked.push_back({size, frame_, frame_});
        it = std::prev(f.asked.end());
    }
    if (it->last < frame_ - 1) it->since = frame_;  // a gap starts the count again
    it->last = frame_;
    // A sprite with no raster yet (just come into sight) is as likely to
    // keep its size as not: its exact raster first, not a stepped one as
    // well; and one made at that size is kept to.
    return settleAtOnce_ || frame_ - it->since >= kSteadyFrames || f.levels.empty() ||
           std::any_of(f.levels.begin(), f.levels.end(),
                       [&](const Level& l) { return l.size == size; });
}

SpriteTextures::Sprite SpriteTextures::get(std::string_view name, float w, float h, bool mirrored) {
    File& f = file(name);
    if (f.path.empty() || !(w >= 0.5f && h >= 0.5f)) return {};
    const Size exact{std::clamp(static_cast<int>(std::lround(w)), 1, kMaxRasterSide),
                     std::clamp(static_cast<int>(std::lround(h)), 1, kMaxRasterSide), true,
                     mirrored};
    const Size wanted = steady(f, exact) ? exact : Size{rasterStep(w), rasterStep(h), false, false};
    auto same = [&](const Level& l) { return l.size == wanted; };
    auto it = std::find_if(f.levels.begin(), f.levels.end(), same);
    const bool room = !held_ && (settleAtOnce_ || pending_ < kMaxPending);
    if (it == f.levels.end() && room) {
        Level& l = f.levels.emplace_back();
        l.size = wanted;
        l.waiting = true;
        rasterizer_.request(f.path, wanted.w, wanted.h,
                            ticketOf(f.index, wanted.w, wanted.h, wanted.exact, wanted.mirrored),
                            wanted.exact);
        ++pending_;
    }
    // The wanted size if it is there, else the one closest in area that
    // is not mirrored the wrong way.
    Level* best = nullptr;
    float bestDistance = 0;
    for (Level& l : f.levels) {
        if (!l.texture || (l.size.mirrored && !mirrored)) continue;
        float d = same(l) ? -1
                          : std::abs(std::log(static_cast<float>(l.size.w) * l.size.h /
                                              (static_cast<float>(wanted.w) * wanted.h)));
        if (!best || d < bestDistance) {
            best = &l;
            bestDistance = d;
        }
    }
    // Held, only what is drawn at its own size counts: a stand-in from
    // another scene goes with it.
    for (Level& l : f.levels)
        if ((&l == best && !held_) || same(l)) l.lastUsed = frame_;
    if (!best) return {};
    return {best->texture, best->size.mirrored};
}

float SpriteTextures::aspect(std::string_view name) {
    return file(name).aspect;
}

void SpriteTextures::makeTexture(Level& level, SDL_Surface* surface) {
    // An exact size comes stretched to it already (Rasterizer).
    if (level.size.mirrored) mirrorRows(surface);
    level.info = std::make_unique<TextureInfo>();
    level.info->opaque = allOpaque(surface);
    level.texture = textureWithInfo(renderer_, surface, *level.info, onCpu_);
}

// Frees what the level owns and leaves it empty, ready for makeTexture to fill again.
void SpriteTextures::release(Level& level) {
    if (level.texture) SDL_DestroyTexture(level.texture);
    if (level.info) SDL_FreeSurface(level.info->pixels);
    level.texture = nullptr;
    level.info.reset();
}

void SpriteTextures::releaseUnused() {
    sceneStart_ = frame_;
    for (auto& [name, f] : files_)
        std::erase_if(f.levels, [this](Level& l) {
            if (l.waiting || l.lastUsed >= frame_) return false;
            release(l);
            return true;
        });
    malloc_trim(0);
}

std::size_t SpriteTextures::rasterCount() const {
    std::size_t n = 0;
    for (const auto& [name, f] : files_) n += f.levels.size();
    return n;
}

std::size_t SpriteTextures::takeRasterPeak() {
    return std::exchange(peak_, rasterCount());
}

void SpriteTextures::makeFinishedTextures() {
    for (const Rasterizer::Result& r : finished_) {
        --pending_;
        File* f = byTicket_[r.ticket >> 32];
        const Size size{static_cast<int>((r.ticket >> kSideBits) & kSideMask),
                        static_cast<int>(r.ticket & kSideMask), ((r.ticket >> 31) & 1) != 0,
                        ((r.ticket >> 30) & 1) != 0};
        auto level = std::find_if(f->levels.begin(), f->levels.end(),
                                  [&](const Level& l) { return l.size == size; });
        if (f->aspect == 0) f->aspect = r.aspect;
        if (level != f->levels.end()) {
            level->waiting = false;
            if (r.surface) {
                release(*level);
                makeTexture(*level, r.surface);  // which takes it
                continue;
            }
        }
        if (!r.surface && !f->path.empty()) {
            Log::warning("Cannot rasterise " + f->path);
            f->path.clear();  // not asked again
        }
        SDL_FreeSurface(r.surface);
    }
}

void SpriteTextures::update(bool wait) {
    ++frame_;
    // Waited for, each raster becomes a texture as soon as it comes, while
    // the workers make the others.
    do {
        if (wait && pending_ > 0) rasterizer_.waitForResult();
        finished_.clear();
        rasterizer_.takeFinished(finished_);
        makeFinishedTextures();
    } while (wait && pending_ > 0 && !finished_.empty());
    peak_ = std::max(peak_, rasterCount());
    std::size_t released = 0;
    const bool starting = frame_ - sceneStart_ < kStartFrames;
    for (auto& [name, f] : files_) {
        // Whether a raster of the picture was drawn in the last frame (at
        // all, and unmirrored: only that stands in for an unmirrored one).
        bool drawn = false, drawnStraight = false;
        for (const Level& l : f.levels)
            if (l.texture && l.lastUsed >= frame_ - 1) {
                drawn = true;
                drawnStraight = drawnStraight || !l.size.mirrored;
            }
        released += std::erase_if(f.levels, [&](Level& l) {
            const bool big = static_cast<long long>(l.size.w) * l.size.h > kBigPixels;
            long long keep = l.size.exact && !big ? kKeepFrames : kKeepSteppedFrames;
            // A size the sprite has passed (growing into place) is not
            // asked again; the sprite is drawn from another raster now.
            if (starting && (l.size.mirrored ? drawn : drawnStraight)) keep = kKeepPassedFrames;
            if (l.waiting || frame_ - l.lastUsed <= keep) return false;
            release(l);
            return true;
        });
        std::erase_if(f.asked, [this](const Asked& a) { return a.last < frame_ - 1; });
    }
    // Small freed blocks too go back to the system, not only to malloc.
    if (released > 0) malloc_trim(0);
}

}  // namespace ff::sdl
