#include "mechanics/hand_glide.h"

#include "platform/math.h"
#include "platform/node.h"
#include "platform/time.h"

namespace ff::hand_glide {

Routine slide(Node& hand, const Node& target, float& distance) {
    distance = glm::length(target.position() - hand.position());
    while (glm::length(target.position() - hand.position()) > kArrivedWithin) {
        co_await nextPhysicsStep();
        hand.setPosition(
            moveTowards(hand.position(), target.position(), distance * Time::fixedDeltaTime()));
    }
}

}  // namespace ff::hand_glide
