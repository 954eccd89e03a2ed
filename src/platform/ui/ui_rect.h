#pragma once
// Geometry of user-interface rectangles in other spaces, for hit tests and
// scrolling.
#include <optional>

#include "platform/base/math.h"
#include "platform/scene/node.h"

namespace ff {

struct Bounds {
    Vec2 min{0, 0};
    Vec2 max{0, 0};
    Vec2 size() const { return max - min; }
};

// The map from `from`'s local space to `to`'s (nullptr: world space);
// nothing when `to` is flattened to a line or a point (a scale of 0).
std::optional<Affine2> spaceMap(const Node* from, const Node* to);

// A world point in `space`'s local units (nullptr: world); nothing when
// `space` is flattened.
std::optional<Vec2> toLocal(const Node* space, Vec2 world);

// True if the world point lies on the node's rectangle (edges included);
// false for nodes without a rectangle or flattened ones.
bool rectContains(const Node& node, Vec2 world);

// The axis-aligned box around the node's rectangle mapped by `map`.
Bounds rectBounds(const Node& node, const Affine2& map);

}  // namespace ff
