#pragma once
// Vector and colour types shared by the engine and the game.
#include <glm/geometric.hpp>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

namespace ff {

using Vec2 = glm::vec2;
using Vec3 = glm::vec3;

// RGBA, each channel in [0, 1].
struct Color {
    float r = 1, g = 1, b = 1, a = 1;
    bool operator==(const Color&) const = default;
};

// Linear interpolation with the factor clamped to [0, 1].
inline Vec3 lerpClamped(Vec3 a, Vec3 b, float t) {
    t = t < 0 ? 0 : (t > 1 ? 1 : t);
    return a + (b - a) * t;
}

// Moves `from` toward `to` by at most `maxDistance`, never overshooting.
inline Vec3 moveTowards(Vec3 from, Vec3 to, float maxDistance) {
    Vec3 d = to - from;
    float len = glm::length(d);
    if (len <= maxDistance || len == 0.0f) return to;
    return from + d / len * maxDistance;
}

inline float moveTowards(float from, float to, float maxDelta) {
    if (to - from > maxDelta) return from + maxDelta;
    if (from - to > maxDelta) return from - maxDelta;
    return to;
}

}  // namespace ff
