#pragma once
// Comparing two offscreen pictures, for the tests that draw a scene by
// damage rectangles and whole.
#include <algorithm>
#include <cmath>

#include "platform/sdl/offscreen.h"

namespace ff::test {

// A layer composites its content in one premultiplied pass, which rounds
// a translucent edge a level or three apart from drawing it piece by
// piece; a seam or a stale pixel is far off.
inline constexpr float kLayerRounding = 3.5f / 255;

// Pixels where two pictures differ by more than `tolerance` (by default that rounding).
inline long long differingPixels(const sdl::Offscreen& a, const sdl::Offscreen& b,
                                 float tolerance = kLayerRounding) {
    long long n = 0;
    for (int y = 0; y < sdl::Offscreen::kHeight; ++y)
        for (int x = 0; x < sdl::Offscreen::kWidth; ++x) {
            const Color p = a.pixel(x, y), q = b.pixel(x, y);
            if (std::max({std::abs(p.r - q.r), std::abs(p.g - q.g), std::abs(p.b - q.b)}) >
                tolerance)
                ++n;
        }
    return n;
}

}  // namespace ff::test
