#include "mechanics/hand_glide.h"

#include "platform/base/math.h"
#include "platform/base/time.h"
#include "platform/scene/node.h"

namespace ff::hand_glide {
namespace {

// Reads `target` by reference at every step, so it must not be a converted
// temporary: each holder's type has its own overload.
template <class Target>
Routine glide(Node& hand, const Target& target, float& distance) {
    if (!target) co_return;
    distance = glm::length(target->position() - hand.position());
    while (target && glm::length(target->position() - hand.position()) > kArrivedWithin) {
        co_await nextPhysicsStep();
        if (!target) break;
        hand.setPosition(
            moveTowards(hand.position(), target->position(), distance * Time::fixedDeltaTime()));
    }
}

}  // namespace

Routine slide(Node& hand, const NodeRef& target, float& distance) {
    return glide(hand, target, distance);
}

Routine slide(Node& hand, Node* const& target, float& distance) {
    return glide(hand, target, distance);
}

}  // namespace ff::hand_glide
