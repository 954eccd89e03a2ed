/*
 * Fits the largest canvas-shaped area into a window, centred between bars, and converts points
 * between window pixels (y down), viewport pixels (y up from its bottom edge) and world units. The
 * conversions rely on the offset and size that fit works out.
 */
#include "platform/sdl/viewport.h"

#include <cmath>

#include "platform/base/screen.h"

namespace ff::sdl {

Viewport Viewport::fit(int windowWidth, int windowHeight) {
    Viewport v;
    if (windowWidth <= 0 || windowHeight <= 0) {
        v.width = v.height = 0;
        return v;
    }
    // Compare in integers so a window of exactly the canvas shape has no bars.
    const long long cw = static_cast<long long>(Screen::kCanvasWidth);
    const long long ch = static_cast<long long>(Screen::kCanvasHeight);
    // Cross-multiplied form of comparing the two width-to-height ratios: a wider window gets bars
    // at the sides, otherwise above and below.
    if (static_cast<long long>(windowWidth) * ch > static_cast<long long>(windowHeight) * cw) {
        v.height = windowHeight;
        v.width = static_cast<int>(
            std::lround(windowHeight * Screen::kCanvasWidth / Screen::kCanvasHeight));
    } else {
        v.width = windowWidth;
        v.height = static_cast<int>(
            std::lround(windowWidth * Screen::kCanvasHeight / Screen::kCanvasWidth));
    }
    // An odd leftover pixel goes to the right or bottom bar.
    v.x = (windowWidth - v.width) / 2;
    v.y = (windowHeight - v.height) / 2;
    return v;
}

Vec2 Viewport::toScreen(Vec2 window) const {
    return {window.x - static_cast<float>(x), static_cast<float>(y + height) - window.y};
}

Vec2 Viewport::toWindow(Vec2 screen) const {
    return {screen.x + static_cast<float>(x), static_cast<float>(y + height) - screen.y};
}

float Viewport::pixelsPerWorldUnit() const {
    return static_cast<float>(height) / Camera::kWorldHeight;
}

Vec2 Viewport::worldToWindow(Vec2 world) const {
    const float k = pixelsPerWorldUnit();
    // The world's origin lands at the viewport's centre.
    return toWindow({world.x * k + width * 0.5f, world.y * k + height * 0.5f});
}

}  // namespace ff::sdl
