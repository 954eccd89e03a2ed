// The tool's timed routines: timed work on a target, the go-to-target
// animation of a drop tool, and freezing and freeing the other tools.
#include <string>

#include "doctor/doctor_nodes.h"
#include "doctor/doctor_tutorial.h"
#include "doctor/hold_item_over_item.h"
#include "doctor/level_manager.h"
#include "doctor/tool_steps.h"
#include "mechanics/item_drag_script.h"
#include "platform/base/log.h"
#include "platform/ui/image.h"
#include "shell/menu_manager.h"

namespace ff {

void HoldItemOverItem::WaitForItemToFinishWorking(float time) {
    startRoutine(&HoldItemOverItem::WaitForItemToFinish, time);
}

Routine HoldItemOverItem::WaitForItemToFinish(float time) {
    // The target the work began on: a contact end may clear activeTarget
    // while the tool glides home.
    NodeRef begunOn = activeTarget;
    co_await wait(time);
    NodeRef target = begunOn ? begunOn : activeTarget;
    int i = targetIndex(target);
    if (i < 0 || static_cast<std::size_t>(i) >= itemsDone.size()) {
        Log::warning(name() + ": timed work without a target");
        target = nullptr;
        i = -1;
    }
    LevelManager* lm = LevelManager::levelManager;
    if (needsWaitTime) {
        if (i >= 0) itemsDone[i] = true;
        alreadyWaiting = false;
    }
    if (needsToShowClockAnimation && lm) {
        lm->PlayClockAnimation();
        co_await wait(kClockSeconds);
    }
    if (graphicsDissappearWhenTargetReached) {
        setToolOpacity(1);
        if (ItemDragScript* d = drag()) d->returnToStartPosition = true;
    }
    if ((fadeout || scale) && i >= 0 && static_cast<std::size_t>(i) < fadeoutImages.size() &&
        fadeoutImages[i])
        fadeoutImages[i]->setEnabled(false);
    bool finished = CheckIfAllItemsAreFinished();
    if (finished) {
        bool counted = countFinished();
        StopHoldingItem();
        playDoneMark();
        if (counted && lm->CheckIfAllItemsUsed()) PatientIsDone();
    }
    if (showAdditionalItem) playAdditional("Hide");
    if (target && playFinishedItemUsingParticle)
        doctor_nodes::particlesOn(doctor_nodes::childOf(target, "ParticleHolder"), true,
                                  target->name());
    if (target && hideTargetGraphics)
        doctor_nodes::setActive(doctor_nodes::childOf(target, "AnimationHolder"), false,
                                target->name());
    if (finished && !graphicsDissappearWhenTargetReached) co_await wait(kLastTargetPauseSeconds);
    if (thisItemMakesCharacterSad) playCharacter("CharacterIdle");
    if (animateWhenJustDragIsTrue) {
        // The tool stayed in the hand while it worked, and the finger may
        // have left it while dragging was off: let go of it now, or it never
        // comes home.
        if (ItemDragScript* d = drag()) d->ReleaseOnPause();
        playIdle();
    }
    EnableMovementForAllItems();
    DoctorTutorial::tutorialPaused = false;
}

// The second argument has no effect: the stay at the target lasts kGoStaySeconds.
void HoldItemOverItem::GoToPositionAndAnimate(Node* target, float /*timeOnPosition*/) {
    startRoutine(&HoldItemOverItem::GoToPositionAndAnimateCoroutine, target);
}

Routine HoldItemOverItem::GoToPositionAndAnimateCoroutine(NodeRef target) {
    startFreeze(0);
    ItemDragScript* d = drag();
    LevelManager* lm = LevelManager::levelManager;
    if (!d || !target || !lm) {
        Log::warning(name() + ": cannot go to the target");
        co_return;
    }
    d->returnToStartPosition = false;
    d->isHoldingItem = true;
    Node& tool = *node();
    // Where the target is drawn, in the tool's parent space, whatever lies
    // between the two (holders scaled for a small patient, a canvas).
    auto destination = [&tool, target] {
        Vec2 drawn = target->worldMatrix().apply(target->rectMin() + target->rectSize() * 0.5f);
        Vec2 local = tool.parent() ? tool.parent()->worldMatrix().inverse().apply(drawn) : drawn;
        return Vec3{local.x, local.y, 0};
    };
    auto flat = [](Vec3 v) { return Vec3{v.x, v.y, 0}; };
    while (glm::length(flat(tool.localPosition()) - destination()) > kGoArriveDistance) {
        tool.setLocalPosition(moveTowards(tool.localPosition(), destination(), kGoMaxStep));
        co_await wait(kGoStepSeconds);
    }
    tool.setLocalPosition(destination());
    lm->DeactivateInnerItemsDragging();
    if (itemAnimatedWhenOverItem) doctor_nodes::play(anim, animationName, name());
    co_await wait(kGoStaySeconds);
    playIdle();
    d->isHoldingItem = false;
    d->returnToStartPosition = true;
    if (opensPopup) {
        DoctorTutorial::tutorialPaused = true;
        if (lm->menuManager)
            lm->menuManager->ShowPopUpMenu(itemPopup);
        else
            Log::warning(name() + ": no menu manager for the pop-up");
        startFreeze(0);
    }
    for (std::size_t i = 0; i < indicatorImagesObjects.size() && i < itemsDone.size(); ++i)
        if (!itemsDone[i] && indicatorImagesObjects[i]) indicatorImagesObjects[i]->setActive(false);
    EnableMovementForAllItems();
    lm->ActivateInnerItemsDragging();
    DoctorTutorial::tutorialPaused = false;
}

// Puts this tool's scale back to 1 and then freezes every tool that setDraggingOfAll reaches.
// EnableMovementForAllItems undoes the freeze but not the scale.
Routine HoldItemOverItem::DisableMovementForAllItemsAfterTime(float time) {
    co_await wait(time);
    node()->setLocalScale({1, 1, 1});
    setDraggingOfAll(false);
}

void HoldItemOverItem::EnableMovementForAllItems() {
    setDraggingOfAll(true);
}

// Freezing and freeing both pass through here, so they act on the same set of tools.
void HoldItemOverItem::setDraggingOfAll(bool on) {
    tool_steps::setToolsDragging(*node(), on);
}

}  // namespace ff
