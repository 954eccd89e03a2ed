/*
 * Runs each listed animator once per frame, then calls the events it passed on its node's
 * components. A call may remove or replay the animator, so its place in the list is checked before
 * it is touched again. The events are copies in passed_, so they outlive a change of controller.
 */
#include "platform/animation/animation_system.h"

#include "platform/base/log.h"
#include "platform/scene/node.h"

namespace ff {

void AnimationSystem::animate(Engine& engine) {
    const float seconds = engine.clock().delta;
    const float ambient = seconds * engine.clock().ambientPace;
    animators_.forEach([&](Animator& animator, std::size_t index) {
        passed_.clear();
        animator.advance(animator.ambient() ? ambient : seconds, passed_);
        // Read after advance; a different count later means an event has replayed the animator.
        const unsigned plays = animator.playCount();
        for (const AnimationEvent& event : passed_)
            if (!animators_.stillThere(index, animator) || animator.playCount() != plays ||
                !fire(animator, index, event))
                break;
    });
}

bool AnimationSystem::fire(Animator& animator, std::size_t index, const AnimationEvent& event) {
    Node* node = animator.node();
    bool heard = false;
    // Index loop: a call may add components.
    for (std::size_t i = 0; i < node->components().size(); ++i) {
        heard |= node->components()[i]->callIfPresent(event.method, event.arg);
        if (!animators_.stillThere(index, animator)) return false;
    }
    if (!heard)
        Log::warning("Animation event " + event.method + " on " + node->path() +
                     ": no component has that method");
    return true;
}

}  // namespace ff
