#pragma once
// The pointing hands' drag demonstration: the hand's node slides to a target
// in about one second whatever the distance, one physics step at a time.
#include "platform/routine.h"

namespace ff {

class Node;

namespace hand_glide {

// Close enough to the target to stop (world units).
inline constexpr float kArrivedWithin = 0.1f;

// Runs until `hand` is within kArrivedWithin of `target`; `distance` gets the
// length of the whole slide when it starts. Both nodes and `distance` must
// outlive the routine (the hand's component owns it).
Routine slide(Node& hand, const Node& target, float& distance);

}  // namespace hand_glide
}  // namespace ff
