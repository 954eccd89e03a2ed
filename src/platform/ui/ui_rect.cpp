/*
 * Carries points and rectangles between node spaces by way of world space. A matrix with
 * determinant 0 has no inverse, so the functions that need one return nothing, and rectContains
 * counts that as a miss.
 */
#include "platform/ui/ui_rect.h"

#include <algorithm>

namespace ff {

std::optional<Affine2> spaceMap(const Node* from, const Node* to) {
    Affine2 toWorld = from ? from->worldMatrix() : Affine2{};
    if (!to) return toWorld;
    Affine2 target = to->worldMatrix();
    if (target.determinant() == 0.0f) return std::nullopt;
    // Applied right to left: `from` to world, then world into `to`.
    return target.inverse() * toWorld;
}

std::optional<Vec2> toLocal(const Node* space, Vec2 world) {
    if (!space) return world;
    Affine2 m = space->worldMatrix();
    if (m.determinant() == 0.0f) return std::nullopt;
    return m.inverse().apply(world);
}

bool rectContains(const Node& node, Vec2 world) {
    if (!node.hasRect()) return false;
    auto p = toLocal(&node, world);
    if (!p) return false;
    Vec2 min = node.rectMin(), max = min + node.rectSize();
    return p->x >= min.x && p->x <= max.x && p->y >= min.y && p->y <= max.y;
}

Bounds rectBounds(const Node& node, const Affine2& map) {
    Vec2 min = node.rectMin(), max = min + node.rectSize();
    Vec2 corners[4] = {map.apply(min), map.apply({max.x, min.y}), map.apply(max),
                       map.apply({min.x, max.y})};
    // Starts at a real corner, because a box begun at zero would always stretch to the origin.
    Bounds b{corners[0], corners[0]};
    for (Vec2 c : corners) {
        b.min = {std::min(b.min.x, c.x), std::min(b.min.y, c.y)};
        b.max = {std::max(b.max.x, c.x), std::max(b.max.y, c.y)};
    }
    return b;
}

}  // namespace ff
