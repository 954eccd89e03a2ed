#pragma once
// The dragging every cleaning tool shares: the held tool trails the finger
// (plus an offset), never higher than a fraction of the screen, on the
// canvas plane.
#include "platform/base/math.h"

namespace ff {

class Node;

namespace tool_drag {

// The touch position in screen pixels plus `offsetVector` (pixels), kept
// inside the screen.
Vec3 touchPoint(Vec3 offsetVector);

// Caps `screenPoint` at `topMarker` of the screen height, turns it into a
// world point at the canvas depth and moves `tool` toward it by the
// fraction `factor` (clamped to [0, 1]), depth included.
void follow(Node& tool, Vec3 screenPoint, float topMarker, float factor);

}  // namespace tool_drag
}  // namespace ff
