#include "mechanics/drag_item.h"

#include "platform/input.h"
#include "platform/node.h"
#include "platform/screen.h"
#include "platform/time.h"

namespace ff {

void DragItem::describe(TypeInfo<DragItem>& t) {
    t.field("draggingSpeed", &DragItem::draggingSpeed)
        .field("isHoldingItem", &DragItem::isHoldingItem)
        .field("startPosition", &DragItem::startPosition)
        .field("offsetVector", &DragItem::offsetVector)
        .field("scaleWhenGrabbed", &DragItem::scaleWhenGrabbed)
        .field("scaleVector", &DragItem::scaleVector)
        .field("returnToStartPosition", &DragItem::returnToStartPosition)
        .field("returningToStartPosition", &DragItem::returningToStartPosition)
        .method("ReleaseOnPause", &DragItem::ReleaseOnPause);
}

void DragItem::onCreate() {
    isHoldingItem = false;
    startPosition = node()->localPosition();
    returningToStartPosition = false;
}

void DragItem::onTouchDown() {
    isHoldingItem = true;
    if (scaleWhenGrabbed) node()->setLocalScale(scaleVector);
}

void DragItem::ReleaseOnPause() {
    isHoldingItem = false;
    if (scaleWhenGrabbed) node()->setLocalScale(releasedScale());
    returningToStartPosition = true;
}

Vec3 DragItem::dragTarget(Vec3 screenPoint) {
    return Camera::screenToWorld(screenPoint);
}

void DragItem::onFrame() {
    Node& item = *node();
    if (isHoldingItem) {
        Vec2 touch = Input::mousePosition();
        Vec3 target =
            dragTarget({touch.x + offsetVector.x, touch.y + offsetVector.y, Screen::kCanvasDepth});
        item.setPosition(lerpClamped(item.position(), target, draggingSpeed * Time::deltaTime()));
        return;
    }
    if (returnToStartPosition && returningToStartPosition) glideHome();
}

void DragItem::glideHome() {
    Node& item = *node();
    Vec3 home{startPosition.x, startPosition.y, kHomeDepth};
    item.setLocalPosition(lerpClamped(item.localPosition(), home,
                                      draggingSpeed * Time::deltaTime() / kGlideSlowdown));
    if (glm::distance(item.localPosition(), home) >= kSnapDistance) return;
    item.setLocalPosition(home);
    returningToStartPosition = false;
    arrivedHome();
}

}  // namespace ff
