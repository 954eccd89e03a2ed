/*
 * Eases this picture's height toward its parent rectangle's and copies the parent's sprite.
 * onStart anchors it to the floor and matches the height at once; onFrame then closes any gap at a
 * fixed rate, both through follow.
 */
#include "cleaning/water_level.h"

#include "platform/base/log.h"
#include "platform/base/time.h"
#include "platform/scene/node.h"
#include "platform/ui/image.h"

namespace ff {

void WaterLevel::describe(TypeInfo<WaterLevel>& t) {
    t.field("speed", &WaterLevel::speed);
}

void WaterLevel::onStart() {
    RectData& rect = node()->rect();
    // Spans the parent's width, standing on its bottom edge.
    rect.anchorMin = {0, 0};
    rect.anchorMax = {1, 0};
    rect.pivot = {0.5f, 0};
    rect.anchoredPosition = {0, 0};
    Node* water = node()->parent();
    if (!water) {
        Log::warning("WaterLevel: " + node()->path() + " has no water rectangle above it");
        return;
    }
    follow(water->rectSize().y);
}

void WaterLevel::onFrame() {
    // At speed 250 and a frame of 0.02 seconds the height moves at most 5 units.
    if (Node* water = node()->parent())
        follow(moveTowards(node()->rect().sizeDelta.y, water->rectSize().y,
                           speed * Time::deltaTime()));
}

// Needs a parent, which both callers check first.
void WaterLevel::follow(float height) {
    node()->rect().sizeDelta = {0, height};
    Image* picture = get<Image>();
    Image* source = node()->parent()->get<Image>();
    if (picture && source && !(picture->sprite == source->sprite)) picture->sprite = source->sprite;
}

}  // namespace ff
