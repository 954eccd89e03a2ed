#pragma once
// The pointing hands' drag demonstration: the hand's node slides to a target
// in about one second whatever the distance, one physics step at a time.
#include "platform/scene/ref.h"
#include "platform/scene/routine.h"

namespace ff {

namespace hand_glide {

// Close enough to the target to stop (world units).
inline constexpr float kArrivedWithin = 0.1f;

// Runs until `hand` is within kArrivedWithin of `target`, which is read at
// every step (a new destination set during the slide takes over); `distance`
// gets the length of the slide when it starts. The hand, `target` and
// `distance` must outlive the routine (the hand's component owns all three).
Routine slide(Node& hand, const NodeRef& target, float& distance);
Routine slide(Node& hand, Node* const& target, float& distance);

}  // namespace hand_glide
}  // namespace ff
