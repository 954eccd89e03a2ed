#pragma once
// What the focus can stand on, found from what takes touches, so no scene
// lists its controls: every node a press would reach at its own centre and
// that does something with it (a button, a touch receiver, a scroll view,
// a component that takes presses; a node covered by a pop-up, switched off,
// faded out or off the screen is not among them), and, while an item is carried, the places it can
// act on (trigger areas and what takes touches, but the item itself and its
// working parts; over an open panel or pop-up, only what lies in front of
// its cover).
//
// The order is spatial: Tab reads the screen as a page, top row first, left
// to right; an arrow goes to the nearest target that lies that way. A
// carried item's targets, some of which may swim, come in the scene's order
// (the focus puts them in reading order as they lay at the pick-up).
#include <optional>
#include <vector>

#include "platform/base/math.h"
#include "platform/scene/ref.h"

namespace ff {

class Engine;

struct FocusTarget {
    NodeRef node;      // kept across frames: reads as null once deleted
    Vec2 point{0, 0};  // screen pixels: where a press goes
    Vec2 size{0, 0};   // screen pixels: the box the highlight goes round
};

// What takes a press, in reading order. `carried`: the targets of that
// item instead (no buttons), in drawing order.
std::vector<FocusTarget> focusTargets(const Engine& engine, const Node* carried = nullptr);

// Top row first, left to right: a row is what lies within a row's height
// below its topmost target.
void readingOrder(std::vector<FocusTarget>& targets);

// Index of the target an arrow from `from` toward `direction` reaches,
// nothing when none lies that way.
std::optional<std::size_t> nextInDirection(const std::vector<FocusTarget>& targets, Vec2 from,
                                           Vec2 direction);

// Index of the target nearest to `point`; nothing in an empty list.
std::optional<std::size_t> nearest(const std::vector<FocusTarget>& targets, Vec2 point);

}  // namespace ff
