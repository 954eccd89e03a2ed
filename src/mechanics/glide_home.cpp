#include "mechanics/glide_home.h"

#include "platform/base/time.h"
#include "platform/scene/node.h"

namespace ff::glide_home {

// At draggingSpeed 15 and a 0.02 s frame the fraction is 0.2; an interpolated approach only
// shrinks the gap, hence the final snap, measured with depth included.
bool step(Node& item, Vec3 restPosition, float draggingSpeed) {
    Vec3 home{restPosition.x, restPosition.y, kHomeDepth};
    item.setLocalPosition(lerpClamped(item.localPosition(), home,
                                      draggingSpeed * Time::deltaTime() / kGlideSlowdown));
    if (glm::distance(item.localPosition(), home) >= kSnapDistance) return false;
    item.setLocalPosition(home);
    return true;
}

}  // namespace ff::glide_home
