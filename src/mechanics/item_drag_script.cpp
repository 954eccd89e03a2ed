/*
 * Adds a height limit and a remembered scale to DragItem, whose onFrame calls dragTarget while the
 * item is held and arrivedHome once the glide ends.
 */
#include "mechanics/item_drag_script.h"

#include "mechanics/restorable_look.h"
#include "platform/base/log.h"
#include "platform/scene/engine.h"
#include "platform/scene/node.h"

namespace ff {

void ItemDragScript::describe(TypeInfo<ItemDragScript>& t) {
    t.field("topLimitTransform", &ItemDragScript::topLimitTransform)
        .field("originalScale", &ItemDragScript::originalScale)
        .field("topLimit", &ItemDragScript::topLimit)
        .field("targetPosition", &ItemDragScript::targetPosition)
        .field("screenPoint", &ItemDragScript::screenPoint)
        .expectsNodeUnless(&ItemDragScript::topLimitTransform, kTopLimitPath);
}

void ItemDragScript::onCreate() {
    DragItem::onCreate();
    // Taken at creation, before a grab can change the scale; both release and arrival put this
    // value back.
    originalScale = node()->localScale();
}

void ItemDragScript::onStart() {
    if (!topLimitTransform) {
        topLimitTransform = Engine::current().find(kTopLimitPath);
        if (!topLimitTransform) {
            Log::warning("There is no 'TopLimit' game object on the scene!");
            // topLimit keeps its current value here, and dragTarget still applies it.
            return;
        }
    }
    topLimit = topLimitTransform->position();
}

Vec3 ItemDragScript::dragTarget(Vec3 point) {
    screenPoint = point;
    targetPosition = DragItem::dragTarget(point);
    // Only height is capped: with a limit of 3, a target at y 5 becomes 3 while x and z stay.
    if (targetPosition.y >= topLimit.y) targetPosition.y = topLimit.y;
    return targetPosition;
}

void ItemDragScript::arrivedHome() {
    node()->setLocalScale(originalScale);
    restoreRestingLook(*node());
}

}  // namespace ff
