/*
 * Records a frame's shapes as commands and works out which window rectangles differ from the frame
 * before. Each shape passes through DrawList::finish(), which gives it a key (who drew it),
 * clipped pixel bounds and a fingerprint (how it looks). ChangeTracker::compare() looks the keys
 * up in the last frame's map, collects old and new bounds where fingerprints differ, and hands
 * them to mergeRects() to bring down their number. It must see each frame once and in order, since
 * it replaces its memory of the last one.
 */
#include "platform/sdl/draw_list.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cmath>
#include <limits>

namespace ff::sdl {
namespace {

// Pixels around a shape's exact bounds that smoothing may still touch.
constexpr int kBoundsMargin = 2;

// The order of the values counts, and mixing a zero into a zero still gives a non-zero result, so
// leading zeros are not lost.
std::uint64_t mix(std::uint64_t h, std::uint64_t v) {
    h ^= v + 0x9e3779b97f4a7c15ull + (h << 6) + (h >> 2);
    return h * 0x100000001b3ull;
}

// By bit pattern, so 0.0 and -0.0 count as different; the cost is at most a needless redraw.
std::uint64_t mix(std::uint64_t h, float v) {
    return mix(h, static_cast<std::uint64_t>(std::bit_cast<std::uint32_t>(v)));
}

std::uint64_t mix(std::uint64_t h, const SDL_Rect& r) {
    // Each number goes through 32 unsigned bits first: a negative y widened directly would set the
    // upper half too and wipe out x.
    h = mix(h, static_cast<std::uint64_t>(static_cast<std::uint32_t>(r.x)) << 32 |
                   static_cast<std::uint32_t>(r.y));
    return mix(h, static_cast<std::uint64_t>(static_cast<std::uint32_t>(r.w)) << 32 |
                      static_cast<std::uint32_t>(r.h));
}

std::uint64_t mix(std::uint64_t h, const SDL_Color& c) {
    return mix(h, static_cast<std::uint64_t>(c.r) << 24 | c.g << 16 | c.b << 8 | c.a);
}

bool empty(const SDL_Rect& r) {
    return r.w <= 0 || r.h <= 0;
}

SDL_Rect unite(const SDL_Rect& a, const SDL_Rect& b) {
    SDL_Rect out;
    SDL_UnionRect(&a, &b, &out);
    return out;
}

// In long long, because 65536 x 65536 already overflows an int.
long long area(const SDL_Rect& r) {
    return static_cast<long long>(r.w) * r.h;
}

// Past this many times the wanted count, rectangles are first gathered by
// place: the pairwise merging below costs the cube of their number.
constexpr std::size_t kCoarseFactor = 4;
constexpr int kCoarseColumns = 8, kCoarseRows = 4;

// One rectangle per cell of a coarse grid over them all: the union of those
// whose centre lies in it.
void coarsen(std::vector<SDL_Rect>& rects) {
    // Needs at least one rectangle; mergeRects() calls it only with more than kCoarseFactor *
    // most.
    SDL_Rect all = rects.front();
    for (const SDL_Rect& r : rects) all = unite(all, r);
    std::array<SDL_Rect, kCoarseColumns * kCoarseRows> cells{};
    for (const SDL_Rect& r : rects) {
        // With `all` 800 x 400 at the origin, a 40 x 40 rectangle at (390, 100) has its centre at
        // (410, 120): column 410 * 8 / 800 = 4, row 120 * 4 / 400 = 1, cell 12.
        const int cx = std::clamp((r.x + r.w / 2 - all.x) * kCoarseColumns / std::max(1, all.w), 0,
                                  kCoarseColumns - 1);
        const int cy = std::clamp((r.y + r.h / 2 - all.y) * kCoarseRows / std::max(1, all.h), 0,
                                  kCoarseRows - 1);
        SDL_Rect& cell = cells[static_cast<std::size_t>(cy * kCoarseColumns + cx)];
        cell = empty(cell) ? r : unite(cell, r);
    }
    rects.clear();
    for (const SDL_Rect& c : cells)
        if (!empty(c)) rects.push_back(c);
}

}  // namespace

void DrawList::clear() {
    commands_.clear();
    vertices_.clear();
    owner_ = 0;
    ordinal_ = 0;
}

// Only the address is used. Set an owner once a frame: a second call restarts the count and gives
// two commands the same key, which compare() cannot tell apart.
void DrawList::setOwner(const void* owner) {
    owner_ = reinterpret_cast<std::uintptr_t>(owner);
    ordinal_ = 0;
}

// Takes the shape's exact corners and the hash of its own looks, and adds what both kinds of
// command share. With a clip from 0 to 100, a shape from x 10.4 to 20.2 gets 10 - 2 = 8 to 21 + 2
// = 23, a width of 15. A shape wholly outside its clip ends with an empty rectangle but stays in
// the list.
void DrawList::finish(DrawCommand& c, Vec2 lo, Vec2 hi, std::uint64_t h) {
    c.key = mix(owner_, ordinal_++);
    // Clamped before rounding: a huge scale must not overflow an int.
    auto pixel = [](float v, int from, int to) {
        return static_cast<int>(std::clamp(v, static_cast<float>(from), static_cast<float>(to)));
    };
    const SDL_Rect& k = c.clip;
    const int x0 = pixel(std::floor(lo.x) - kBoundsMargin, k.x, k.x + k.w);
    const int y0 = pixel(std::floor(lo.y) - kBoundsMargin, k.y, k.y + k.h);
    const int x1 = pixel(std::ceil(hi.x) + kBoundsMargin, k.x, k.x + k.w);
    const int y1 = pixel(std::ceil(hi.y) + kBoundsMargin, k.y, k.y + k.h);
    c.bounds = {x0, y0, std::max(0, x1 - x0), std::max(0, y1 - y0)};
    // What lies right under it decides the stacking: a change of order shows.
    const std::uint64_t below = commands_.empty() ? 0 : commands_.back().key;
    h = mix(mix(h, below), c.clip);
    c.fingerprint = mix(h, c.bounds);
    commands_.push_back(c);
}

void DrawList::addQuad(const Affine2& world, Vec2 min, Vec2 size, SDL_Texture* texture,
                       SDL_Color color, const Vec2 (&corners)[4], const SDL_Rect& clip) {
    DrawCommand c;
    c.clip = clip;
    c.world = world;
    c.min = min;
    c.size = size;
    c.texture = texture;
    c.color = color;
    Vec2 lo{std::numeric_limits<float>::max(), std::numeric_limits<float>::max()}, hi = -lo;
    for (Vec2 p : corners) {
        lo = {std::min(lo.x, p.x), std::min(lo.y, p.y)};
        hi = {std::max(hi.x, p.x), std::max(hi.y, p.y)};
    }
    // The texture counts by address, not by its pixels: after drawing into the same texture, the
    // change has to be reported through invalidate(). The seeds 1 here and 2 in addRibbon() set
    // the two kinds apart.
    std::uint64_t h = mix(1, static_cast<std::uint64_t>(reinterpret_cast<std::uintptr_t>(texture)));
    h = mix(h, color);
    for (float v :
         {world.a, world.b, world.c, world.d, world.tx, world.ty, min.x, min.y, size.x, size.y})
        h = mix(h, v);
    finish(c, lo, hi, h);
}

void DrawList::addRibbon(const std::vector<SDL_Vertex>& vertices, const SDL_Rect& clip) {
    // Takes no number either, so the owner's later shapes move down one key and are compared with
    // their neighbours of the last frame.
    if (vertices.empty()) return;
    DrawCommand c;
    c.clip = clip;
    // Read before the vertices are appended. It is left out of the fingerprint, as a ribbon looks
    // the same wherever its vertices lie in the list.
    c.firstVertex = static_cast<int>(vertices_.size());
    c.vertexCount = static_cast<int>(vertices.size());
    Vec2 lo{std::numeric_limits<float>::max(), std::numeric_limits<float>::max()}, hi = -lo;
    std::uint64_t h = 2;
    for (const SDL_Vertex& v : vertices) {
        lo = {std::min(lo.x, v.position.x), std::min(lo.y, v.position.y)};
        hi = {std::max(hi.x, v.position.x), std::max(hi.y, v.position.y)};
        h = mix(mix(mix(h, v.position.x), v.position.y), v.color);
    }
    vertices_.insert(vertices_.end(), vertices.begin(), vertices.end());
    finish(c, lo, hi, h);
}

void ChangeTracker::invalidate(const SDL_Rect& area) {
    forced_.push_back(area);
}

void ChangeTracker::compare(const DrawList& now, std::vector<SDL_Rect>& out) {
    // Emptied before the swap, or the caller's old rectangles would be reported again next frame.
    out.clear();
    out.swap(forced_);
    now_.clear();
    unchanged_.clear();
    still_ = 0;
    bool stillSoFar = true;
    for (const DrawCommand& c : now.commands()) {
        auto was = last_.find(c.key);
        const bool same = was != last_.end() && was->second.fingerprint == c.fingerprint;
        const int unchanged = same ? was->second.unchanged + 1 : 0;
        now_[c.key] = {c.fingerprint, c.bounds, unchanged};
        unchanged_.push_back(unchanged);
        // Only an unbroken run from the bottom counts: one changing command ends it, however still
        // those above are.
        stillSoFar = stillSoFar && unchanged >= kStillFrames;
        if (stillSoFar) ++still_;
        if (same) continue;
        out.push_back(c.bounds);
        // The old place as well, so that what the shape uncovered is drawn again.
        if (was != last_.end()) out.push_back(was->second.bounds);
    }
    // Keys that are gone leave their old bounds to repaint. This has to come before the swap,
    // while last_ is still the previous frame.
    for (const auto& [key, seen] : last_)
        if (!now_.contains(key)) out.push_back(seen.bounds);
    last_.swap(now_);
    std::erase_if(out, empty);
    mergeRects(out, kMaxRects);
}

std::uint64_t ChangeTracker::rangePrint(const DrawList& list, std::size_t from, std::size_t to) {
    // Starts from the length asked for, so [0, 5) of a list of three starts from another value
    // than [0, 3).
    std::uint64_t h = to - from;
    const auto& commands = list.commands();
    for (std::size_t i = from; i < std::min(to, commands.size()); ++i)
        h = mix(h, commands[i].fingerprint);
    return h;
}

void mergeRects(std::vector<SDL_Rect>& rects, std::size_t most) {
    if (rects.size() > kCoarseFactor * most) coarsen(rects);
    // What drawing the union costs over drawing both. Two 10 x 10 squares 2 pixels apart in x give
    // 120 - 200 = -80 and merge; at 10 apart they touch, 200 - 200 = 0, and merge too; at 20 apart
    // it is 100 and they stay.
    auto extra = [](const SDL_Rect& a, const SDL_Rect& b) {
        return area(unite(a, b)) - area(a) - area(b);
    };
    // Ones that overlap so much that one rectangle costs less than both.
    for (bool merged = true; merged;) {
        merged = false;
        for (std::size_t i = 0; i < rects.size(); ++i)
            for (std::size_t j = i + 1; j < rects.size(); ++j) {
                if (extra(rects[i], rects[j]) > 0) continue;
                rects[i] = unite(rects[i], rects[j]);
                rects.erase(rects.begin() + static_cast<std::ptrdiff_t>(j));
                merged = true;
                // The grown rectangle is tried against all the later ones again; the loop's ++j
                // makes this i + 1.
                j = i;
            }
    }
    // `most` must be at least 1, so that there are two rectangles to pair here.
    while (rects.size() > most) {
        // The pair whose union adds the least area.
        std::size_t bi = 0, bj = 1;
        long long best = std::numeric_limits<long long>::max();
        for (std::size_t i = 0; i < rects.size(); ++i)
            for (std::size_t j = i + 1; j < rects.size(); ++j) {
                const long long e = extra(rects[i], rects[j]);
                if (e < best) {
                    best = e;
                    bi = i;
                    bj = j;
                }
            }
        rects[bi] = unite(rects[bi], rects[bj]);
        rects.erase(rects.begin() + static_cast<std::ptrdiff_t>(bj));
    }
}

}  // namespace ff::sdl
