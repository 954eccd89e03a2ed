#pragma once
#include "platform/base/math.h"

namespace ff {

class Node;

// The screen point (pixels, bottom-left origin) at the centre of a node: its
// rectangle's centre for UI nodes, else its position.
Vec2 screenPointOf(const Node& node);

}  // namespace ff
