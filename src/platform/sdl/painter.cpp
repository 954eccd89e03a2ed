#include "platform/sdl/painter.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include <glm/common.hpp>
#include <glm/geometric.hpp>

namespace ff::sdl {
namespace {

// How far from square a node's axes may be and still be drawn as a copy.
constexpr float kSquareTolerance = 1e-4f;
// A turn smaller than this (degrees) is drawn straight.
constexpr float kStraightDegrees = 0.01f;

Uint8 byte(float v) {
    return static_cast<Uint8>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255));
}

}  // namespace

void Painter::clear(Color background) {
    SDL_RenderSetClipRect(renderer_, nullptr);
    SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 255);
    SDL_RenderClear(renderer_);
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_NONE);
    SDL_SetRenderDrawColor(renderer_, byte(background.r), byte(background.g), byte(background.b),
                           255);
    const SDL_Rect all = area();
    SDL_RenderFillRect(renderer_, &all);
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
    unclip();
}

bool Painter::clipTo(const Affine2& world, Vec2 min, Vec2 size) {
    Vec2 lo{std::numeric_limits<float>::max(), std::numeric_limits<float>::max()};
    Vec2 hi = -lo;
    for (Vec2 corner :
         {min, min + size, Vec2{min.x, min.y + size.y}, Vec2{min.x + size.x, min.y}}) {
        const Vec2 p = viewport_.worldToWindow(world.apply(corner));
        lo = glm::min(lo, p);
        hi = glm::max(hi, p);
    }
    const SDL_Rect all = area();
    // Clamped before rounding: a huge scale must not overflow an int.
    auto pixel = [](float v, int from, int to) {
        return static_cast<int>(
            std::lround(std::clamp(v, static_cast<float>(from), static_cast<float>(to))));
    };
    const int x0 = pixel(lo.x, all.x, all.x + all.w), x1 = pixel(hi.x, all.x, all.x + all.w);
    const int y0 = pixel(lo.y, all.y, all.y + all.h), y1 = pixel(hi.y, all.y, all.y + all.h);
    // An empty rectangle would switch clipping off altogether.
    if (x1 <= x0 || y1 <= y0) return false;
    const SDL_Rect clip{x0, y0, x1 - x0, y1 - y0};
    SDL_RenderSetClipRect(renderer_, &clip);
    return true;
}

void Painter::unclip() {
    // Nothing spills onto the bars.
    const SDL_Rect all = area();
    SDL_RenderSetClipRect(renderer_, &all);
}

void Painter::quad(const Affine2& world, Vec2 min, Vec2 size, SDL_Texture* texture, Color color) {
    if (color.a <= 0) return;
    const SDL_Color c{byte(color.r), byte(color.g), byte(color.b), byte(color.a)};
    if (copy(world, min, size, texture, c)) return;
    // Sheared or squeezed after turning: two triangles.
    // Corners in local space, texture top-left first (texture rows go down).
    const Vec2 corner[4] = {{min.x, min.y + size.y}, min + size, {min.x + size.x, min.y}, min};
    const SDL_FPoint uv[4] = {{0, 0}, {1, 0}, {1, 1}, {0, 1}};
    SDL_Vertex v[4];
    for (int i = 0; i < 4; ++i) {
        Vec2 p = viewport_.worldToWindow(world.apply(corner[i]));
        v[i] = {{p.x, p.y}, c, uv[i]};
    }
    static const int kIndices[6] = {0, 1, 2, 0, 2, 3};
    if (texture) SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
    SDL_RenderGeometry(renderer_, texture, v, 4, kIndices, 6);
}

bool Painter::copy(const Affine2& world, Vec2 min, Vec2 size, SDL_Texture* texture, SDL_Color c) {
    // Only turns, even scales and mirrors: a rectangle copy, which every
    // renderer (SDL's software one above all) does far faster than triangles.
    const float sx = std::hypot(world.a, world.b), sy = std::hypot(world.c, world.d);
    if (sx <= 0 || sy <= 0) return true;  // flattened: nothing to draw
    const float dot = world.a * world.c + world.b * world.d;
    if (std::abs(dot) > kSquareTolerance * sx * sy) return false;
    const bool mirrored = world.determinant() < 0;
    // World turn of the local x axis (mirrored: of the flipped one), in degrees.
    const float turn = mirrored ? std::atan2(-world.b, -world.a) : std::atan2(world.b, world.a);
    const float degrees = turn * 180.0f / 3.14159265f;
    const float k = viewport_.pixelsPerWorldUnit();
    const Vec2 centre = viewport_.worldToWindow(world.apply(min + size * 0.5f));
    const SDL_FRect dst{centre.x - size.x * sx * k * 0.5f, centre.y - size.y * sy * k * 0.5f,
                        size.x * sx * k, size.y * sy * k};
    const bool straight = std::abs(degrees) < kStraightDegrees;
    if (!texture) {
        if (!straight) return false;
        SDL_SetRenderDrawColor(renderer_, c.r, c.g, c.b, c.a);
        SDL_RenderFillRectF(renderer_, &dst);
        return true;
    }
    SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
    SDL_SetTextureColorMod(texture, c.r, c.g, c.b);
    SDL_SetTextureAlphaMod(texture, c.a);
    // The screen's y goes down: a turn to the left is a negative angle.
    SDL_RenderCopyExF(renderer_, texture, nullptr, &dst, straight ? 0.0 : -degrees, nullptr,
                      mirrored ? SDL_FLIP_HORIZONTAL : SDL_FLIP_NONE);
    return true;
}

void Painter::beginRibbon() {
    ribbonPoints_.clear();
    ribbonWidths_.clear();
}

void Painter::addRibbonPoint(Vec2 world, float width) {
    ribbonPoints_.push_back(world);
    ribbonWidths_.push_back(width);
}

void Painter::endRibbon(Color color) {
    const std::size_t n = ribbonPoints_.size();
    if (n < 2 || color.a <= 0) return;
    const SDL_Color c{byte(color.r), byte(color.g), byte(color.b), byte(color.a)};
    vertices_.clear();
    indices_.clear();
    for (std::size_t i = 0; i < n; ++i) {
        // Across the ribbon: perpendicular to the way through this point.
        Vec2 along = ribbonPoints_[std::min(i + 1, n - 1)] - ribbonPoints_[i > 0 ? i - 1 : 0];
        float len = glm::length(along);
        Vec2 across =
            len > 0 ? Vec2{-along.y, along.x} / len * (ribbonWidths_[i] * 0.5f) : Vec2{0, 0};
        for (Vec2 p : {ribbonPoints_[i] + across, ribbonPoints_[i] - across}) {
            Vec2 w = viewport_.worldToWindow(p);
            vertices_.push_back({{w.x, w.y}, c, {0, 0}});
        }
        if (i == 0) continue;
        const int a = static_cast<int>(2 * i - 2);
        indices_.insert(indices_.end(), {a, a + 1, a + 2, a + 1, a + 3, a + 2});
    }
    SDL_RenderGeometry(renderer_, nullptr, vertices_.data(), static_cast<int>(vertices_.size()),
                       indices_.data(), static_cast<int>(indices_.size()));
}

float Painter::pixelsPerUnit(const Affine2& world) const {
    return std::sqrt(std::abs(world.determinant())) * viewport_.pixelsPerWorldUnit();
}

}  // namespace ff::sdl
