/*
 * Animates a short-lived copy of a sprite away from a node. popOut places the copy beside the
 * node, under the same parent, so both share one coordinate space; rise then moves it each frame
 * and destroys it at the end.
 */
#include "decoration/pop_out.h"

#include <algorithm>

#include "platform/base/time.h"
#include "platform/scene/node.h"
#include "platform/scene/routine.h"
#include "platform/ui/image.h"

namespace ff {
namespace {

constexpr float kSwell = 0.3f;  // grows by this share at the top of the pop

Routine rise(NodeRef ghost, Vec3 from, Vec3 scale) {
    auto* image = ghost->get<Image>();
    for (float t = 0; t < kPopOutSeconds; t += Time::deltaTime()) {
        const float p = t / kPopOutSeconds;
        // Eases out: at p = 0.5 the factor is 0.75, so the copy is already 105 of its 140 units
        // up.
        ghost->setLocalPosition(from + Vec3{0, kPopOutRise * p * (2 - p), 0});
        const float s = 1 + kSwell * 4 * p * (1 - p);
        ghost->setLocalScale(scale * Vec3{s, s, 1});
        // Starts at 2 before clamping, so the copy stays opaque until p = 0.5 and then fades.
        image->color.a = std::clamp(2 * (1 - p), 0.0f, 1.0f);
        co_await nextFrame();
    }
    ghost->destroy();
}

}  // namespace

void popOut(Component& owner, const Node& place, const Sprite& old) {
    Node* parent = place.parent();
    if (!parent) return;
    Node* ghost = parent->createChild(kPoppedOutName);
    ghost->enableRect();
    ghost->rect() = place.rect();
    const Vec3 from = place.localPosition();
    ghost->setLocalPosition(from);
    auto* image = ghost->add<Image>();
    image->sprite = old;
    image->raycastTarget = false;
    if (auto* shown = place.get<Image>()) image->preserveAspect = shown->preserveAspect;
    owner.startRoutine(rise(ghost, from, place.localScale()));
}

}  // namespace ff
