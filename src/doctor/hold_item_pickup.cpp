// Picking the tool up and letting it go, and the looks that go with it.
#include <string>

#include "doctor/doctor_nodes.h"
#include "doctor/hold_item_over_item.h"
#include "doctor/tool_steps.h"
#include "mechanics/item_drag_script.h"
#include "platform/animation/animator.h"
#include "platform/base/log.h"
#include "platform/ui/ui_group.h"

namespace ff {

void HoldItemOverItem::onTouchDown() {
    if (!dragEnabled() || CheckIfAllItemsAreFinished()) return;
    showIndicators(true);
    if (itemParticlePlayWhenGrabed) playToolParticle(true);
    if (playAnimationWhenGrabbed) doctor_nodes::play(anim, grabbedAnimationName, name());
    playCharacter(thisItemMakesCharacterSad ? "CharacterSad" : "CharacterIdle");
    if (showAdditionalItem) playAdditional("Show");
    if (!targetItems.empty() && targetItems[0]) {
        // Re-attaching draws the targets above what was added beside them since.
        Node* holder = targetItems[0]->parent();
        if (holder) holder->setParent(holder->parent(), true);
    }
    if (swapItemGraphics) swapGraphics(true);
}

void HoldItemOverItem::onTouchUp() {
    // The resting pose first: what the drop starts (a shock) plays over it.
    StopHoldingItem();
    settleWhereReleased();
}

void HoldItemOverItem::onPause(bool /*paused*/) {
    StopHoldingItem();
}

void HoldItemOverItem::StopHoldingItem() {
    // A tool that works on the spot stays there while it works, finger or
    // not; its work lets go of it when it ends.
    if (animateWhenJustDragIsTrue && alreadyWaiting) return;
    // A drop freezes every tool, this one too, often before the finger
    // lifts: the tool still takes its resting pose.
    if (dragEnabled()) drag()->ReleaseOnPause();
    hideIndicators();
    if (itemParticlePlayWhenGrabed) playToolParticle(false);
    if (playAnimationWhenGrabbed) playIdle();
    if (thisItemMakesCharacterSad) playCharacter("CharacterIdle");
    // During timed work the extra object stays; the work hides it when it ends.
    if (showAdditionalItem && !(needsWaitTime && alreadyWaiting)) playAdditional("Hide");
}

void HoldItemOverItem::showIndicators(bool onlyUndone) {
    tool_steps::setIndicators(indicatorImagesObjects, itemsDone, true, onlyUndone);
}

void HoldItemOverItem::hideIndicators() {
    tool_steps::setIndicators(indicatorImagesObjects, itemsDone, false, false);
}

void HoldItemOverItem::playToolParticle(bool on) {
    doctor_nodes::particlesOn(doctor_nodes::childOf(node(), "ParticleHolder"), on, name());
}

void HoldItemOverItem::playIdle() {
    doctor_nodes::play(anim, idleState(), name());
}

void HoldItemOverItem::playCharacter(const char* state) {
    tool_steps::playPatient(state, name());
}

void HoldItemOverItem::playAdditional(const char* suffix) {
    if (!additionalObjectHolder) {
        Log::warning(name() + ": no additional object");
        return;
    }
    doctor_nodes::playOn(additionalObjectHolder->child(kAdditionalAnimation),
                         additionalObjectHolder->name() + suffix, additionalObjectHolder->name());
}

void HoldItemOverItem::swapGraphics(bool heldLook) {
    tool_steps::showLook(activeItemGraphicsHolder, inactiveItemGraphicsHoler, heldLook, name());
}

void HoldItemOverItem::setToolOpacity(float alpha) {
    if (UIGroup* g = get<UIGroup>())
        g->alpha = alpha;
    else
        Log::warning(name() + ": no UI group");
}

}  // namespace ff
