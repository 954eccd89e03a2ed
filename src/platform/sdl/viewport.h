#pragma once
// Where the 1920 x 1080 canvas lands in a window: the largest area of the
// canvas shape that fits, centred, with bars on the other sides.
#include "platform/base/math.h"

namespace ff::sdl {

struct Viewport {
    int x = 0, y = 0;  // top-left of the drawn area in window pixels (y down)
    int width = 1920, height = 1080;

    // The letterboxed area for a window of this many pixels.
    static Viewport fit(int windowWidth, int windowHeight);

    // A window pixel (y down) to a screen point: pixels of the drawn area,
    // origin at its bottom-left, y up. Points on the bars lie outside
    // [0, width] x [0, height].
    Vec2 toScreen(Vec2 window) const;
    // A screen point back to window pixels (y down).
    Vec2 toWindow(Vec2 screen) const;
    // Screen pixels per world unit (the camera shows 10 units of height).
    float pixelsPerWorldUnit() const;
    // A world point to window pixels.
    Vec2 worldToWindow(Vec2 world) const;
};

}  // namespace ff::sdl
