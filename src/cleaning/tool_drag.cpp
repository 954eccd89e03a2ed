/*
 * Turns the pointer position into a point kept on screen, and moves a tool part of the way toward
 * the world point under a given screen point.
 */
#include "cleaning/tool_drag.h"

#include "platform/base/input.h"
#include "platform/base/screen.h"
#include "platform/scene/node.h"

namespace ff::tool_drag {

Vec3 touchPoint(Vec3 offsetVector) {
    Vec2 p = Screen::clamp(Input::mousePosition() + Vec2{offsetVector.x, offsetVector.y});
    return {p.x, p.y, 0};
}

void follow(Node& tool, Vec3 screenPoint, float topMarker, float factor) {
    float top = static_cast<float>(Screen::height()) * topMarker;
    // At a height of 1000 and a topMarker of 0.8, a y of 900 becomes 800.
    if (screenPoint.y >= top) screenPoint.y = top;
    Vec3 world = Camera::screenToWorld({screenPoint.x, screenPoint.y, Screen::kCanvasDepth});
    tool.setPosition(lerpClamped(tool.position(), world, factor));
}

}  // namespace ff::tool_drag
