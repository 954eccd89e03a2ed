/*
 * Plays one animator state on touch down and another on touch up; a node without an Animator
 * ignores both.
 */
#include "shell/press_feedback.h"

#include "platform/animation/animator.h"

namespace ff {

void PressFeedback::describe(TypeInfo<PressFeedback>&) {}

void PressFeedback::onTouchDown() {
    if (auto* animator = get<Animator>()) animator->play(kPressedState);
}

void PressFeedback::onTouchUp() {
    if (auto* animator = get<Animator>()) animator->play(kReleasedState);
}

}  // namespace ff
