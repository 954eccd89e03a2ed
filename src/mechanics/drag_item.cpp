/*
 * Touch and pause handlers only set flags and scale, while onFrame does the moving and reads the
 * flags afresh each frame, so outside writes to them take effect. Subclasses plug in through
 * dragTarget, releasedScale and arrivedHome.
 */
#include "mechanics/drag_item.h"

#include "mechanics/glide_home.h"
#include "platform/base/input.h"
#include "platform/base/screen.h"
#include "platform/base/time.h"
#include "platform/scene/node.h"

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
        // The offset is added before clamping, so even a shifted point stays on the screen.
        Vec2 touch = Screen::clamp(Input::mousePosition() + Vec2{offsetVector.x, offsetVector.y});
        Vec3 target = dragTarget({touch.x, touch.y, Screen::kCanvasDepth});
        // At draggingSpeed 10 and a 0.02 s frame, the item covers 0.2 of the remaining gap.
        item.setPosition(lerpClamped(item.position(), target, draggingSpeed * Time::deltaTime()));
        return;
    }
    // Reached only when not held, so a grab interrupts the glide.
    if (!returnToStartPosition || !returningToStartPosition) return;
    if (!glide_home::step(item, startPosition, draggingSpeed)) return;
    // Cleared before the hook runs, so arrivedHome is called once per glide.
    returningToStartPosition = false;
    arrivedHome();
}

}  // namespace ff
