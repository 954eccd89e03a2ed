#pragma once
// The glide back to a rest position that let-go items share: each frame a
// slice of the way, slower than the drag, snapping on at the end.
#include "platform/base/math.h"

namespace ff {

class Node;

namespace glide_home {

// Home always lies at this local depth, whatever the item started at.
inline constexpr float kHomeDepth = 10;
// The glide runs this many times slower than the drag.
inline constexpr float kGlideSlowdown = 1.5f;
// Closer to home than this (local units), the item snaps onto it.
inline constexpr float kSnapDistance = 0.2f;

// One frame of the glide: moves `item`'s local position toward
// (restPosition x, y, kHomeDepth) by the fraction draggingSpeed x frame
// time / kGlideSlowdown (clamped to [0, 1]). True once it is home: then it
// has been put there exactly.
bool step(Node& item, Vec3 restPosition, float draggingSpeed);

}  // namespace glide_home
}  // namespace ff
