#include "platform/sdl/sprite_textures.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "platform/assets.h"
#include "platform/log.h"

namespace ff::sdl {
namespace {

// A size not drawn for this many frames (10 s at 60 fps) gives its memory back.
constexpr long long kKeepFrames = 600;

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

std::uint64_t ticketOf(std::size_t file, int w, int h) {
    return (static_cast<std::uint64_t>(file) << 32) | (static_cast<std::uint64_t>(w) << 16) |
           static_cast<std::uint64_t>(h);
}

}  // namespace

int rasterStep(float pixels) {
    if (!(pixels > 1)) return 1;
    if (pixels <= 4) return static_cast<int>(std::ceil(pixels));
    if (pixels >= kMaxRasterSide) return kMaxRasterSide;
    return *std::lower_bound(kSteps.begin(), kSteps.end(), static_cast<int>(std::ceil(pixels)));
}

SpriteTextures::SpriteTextures(SDL_Renderer* renderer, Rasterizer& rasterizer)
    : renderer_(renderer), rasterizer_(rasterizer) {
    finished_.reserve(64);
}

SpriteTextures::~SpriteTextures() {
    rasterizer_.waitIdle();
    update(false);
    for (auto& [name, f] : files_)
        for (Level& l : f.levels)
            if (l.texture) SDL_DestroyTexture(l.texture);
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
    f.index = byTicket_.size();
    it = files_.emplace(std::string(name), std::move(f)).first;
    byTicket_.push_back(&it->second);
    return it->second;
}

SDL_Texture* SpriteTextures::get(std::string_view name, float w, float h) {
    File& f = file(name);
    if (f.path.empty() || !(w >= 0.5f && h >= 0.5f)) return nullptr;
    const int sw = rasterStep(w), sh = rasterStep(h);
    auto exact = std::find_if(f.levels.begin(), f.levels.end(),
                              [&](const Level& l) { return l.w == sw && l.h == sh; });
    if (exact == f.levels.end()) {
        f.levels.push_back({sw, sh});
        rasterizer_.request(f.path, sw, sh, ticketOf(f.index, sw, sh));
        ++pending_;
    }
    // The asked size if it is there, else the one closest in area.
    Level* best = nullptr;
    float bestDistance = 0;
    for (Level& l : f.levels) {
        if (!l.texture) continue;
        float d = std::abs(std::log(static_cast<float>(l.w) * l.h / (static_cast<float>(sw) * sh)));
        if (!best || d < bestDistance) {
            best = &l;
            bestDistance = d;
        }
    }
    for (Level& l : f.levels)
        if (&l == best || (l.w == sw && l.h == sh)) l.lastUsed = frame_;
    return best ? best->texture : nullptr;
}

void SpriteTextures::update(bool wait) {
    ++frame_;
    if (wait && pending_ > 0) rasterizer_.waitIdle();
    finished_.clear();
    rasterizer_.takeFinished(finished_);
    for (const Rasterizer::Result& r : finished_) {
        --pending_;
        File* f = byTicket_[r.ticket >> 32];
        const int w = static_cast<int>((r.ticket >> 16) & 0xffff),
                  h = static_cast<int>(r.ticket & 0xffff);
        auto level = std::find_if(f->levels.begin(), f->levels.end(),
                                  [&](const Level& l) { return l.w == w && l.h == h; });
        if (level != f->levels.end()) {
            level->waiting = false;
            if (r.surface) level->texture = SDL_CreateTextureFromSurface(renderer_, r.surface);
            if (level->texture) SDL_SetTextureScaleMode(level->texture, SDL_ScaleModeLinear);
        }
        if (!r.surface && !f->path.empty()) {
            Log::warning("Cannot rasterise " + f->path);
            f->path.clear();  // not asked again
        }
        SDL_FreeSurface(r.surface);
    }
    for (auto& [name, f] : files_) {
        std::erase_if(f.levels, [this](const Level& l) {
            if (l.waiting || frame_ - l.lastUsed <= kKeepFrames) return false;
            if (l.texture) SDL_DestroyTexture(l.texture);
            return true;
        });
    }
}

}  // namespace ff::sdl
