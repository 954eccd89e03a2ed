#include "mechanics/hand_glide.h"

#include "platform/base/math.h"
#include "platform/base/time.h"
#include "platform/scene/node.h"

namespace ff::hand_glide {

Routine slide(Node& hand, Node* const& target, float& distance) {
    if (!target) co_return;
    distance = glm::length(target->position() - hand.position());
    while (target && glm::length(target->position() - hand.position()) > kArrivedWithin) {
        co_await nextPhysicsStep();
        if (!target) break;
        hand.setPosition(
            moveTowards(hand.position(), target->position(), distance * Time::fixedDeltaTime()));
    }
}

}  // namespace ff::hand_glide
