/*
 * Finds a node's world point and maps it to pixels with Camera.
 */
#include "platform/scene/screen_point.h"

#include "platform/base/screen.h"
#include "platform/scene/node.h"

namespace ff {

Vec2 screenPointOf(const Node& node) {
    Vec2 world;
    if (node.hasRect()) {
        // The rectangle is in local space, hence the world matrix; position() needs none.
        Vec2 centre = node.rectMin() + node.rectSize() * 0.5f;
        world = node.worldMatrix().apply(centre);
    } else {
        Vec3 p = node.position();
        world = {p.x, p.y};
    }
    Vec3 s = Camera::worldToScreen({world.x, world.y, 0});
    return {s.x, s.y};
}

}  // namespace ff
