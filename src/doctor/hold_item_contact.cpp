// The tool's trigger contacts with its targets: the prerequisite test, the
// timed progress of a held tool and what a drop tool's drop starts.
#include <string>

#include "doctor/doctor_nodes.h"
#include "doctor/doctor_tutorial.h"
#include "doctor/hold_item_over_item.h"
#include "doctor/level_manager.h"
#include "mechanics/item_drag_script.h"
#include "platform/animation/animator.h"
#include "platform/base/input.h"
#include "platform/base/log.h"
#include "platform/base/time.h"
#include "platform/triggers/trigger_area.h"
#include "platform/ui/image.h"
#include "shell/menu_manager.h"
#include "shell/sound_manager.h"

namespace ff {

namespace {
// Null, after a warning, when there is no level manager or it holds no menu manager. Callers test
// the result before they use it.
MenuManager* menuManager() {
    LevelManager* lm = LevelManager::levelManager;
    if (!lm || !lm->menuManager) {
        Log::warning("Hold-over tool: no menu manager");
        return nullptr;
    }
    return lm->menuManager;
}
}  // namespace

// Shows the player which tool has to be used first, by blinking the prerequisite's own animator
// and not this tool's.
void HoldItemOverItem::blinkPrerequisite() {
    if (!itemThatNeedToBeDone || !itemThatNeedToBeDone->anim) {
        Log::warning(name() + ": no prerequisite animator to blink");
        return;
    }
    Animator* a = itemThatNeedToBeDone->anim;
    // onContactStay calls this again for as long as the tool rests on a refused spot. Without the
    // state test each call would start the blink over.
    if (a->currentStateName() != "ItemBlinking") a->play("ItemBlinking");
}

// A refused spot returns before activeTarget is set, so activeTarget never moves to a spot whose
// prerequisite work is not done.
void HoldItemOverItem::onContactBegin(TriggerArea& other) {
    if (!held()) return;
    int i = targetIndexOf(other);
    if (i < 0) return;
    Node* touched = targetItems[i];
    // Changes the order among the siblings only; targetItems keeps its own order, so i stays
    // valid.
    touched->setAsLastSibling();
    if (isDependent() && !CheckIfNeededItemIsFinishedForCurrentObject(touched)) {
        blinkPrerequisite();
        return;
    }
    activeTarget = touched;
    if (itemParticlePlayWhenOverItem && !itemsDone[i]) playToolParticle(true);
    if (justDragToAppropriatePlace && !settlesOnRelease()) settle(i);
    if (!itemsDone[i] && itemAnimatedWhenOverItem && !goesToAppropriatePositionAndAnimate)
        doctor_nodes::play(anim, animationName, name());
}

// Needs an i that is valid for both targetItems and itemsDone; neither is tested here. The blocks
// below are not alternatives: one drop can open a window, play the animation and start timed work,
// as the flags say.
void HoldItemOverItem::dropContact(int i) {
    Node* touched = targetItems[i];
    // With needsWaitTime the spot is done only when the wait ends, and with justOpensPopup the
    // drop alone does not finish it. Marking either here would let the finish test below pass too
    // early.
    if (!justOpensPopup && !needsWaitTime) itemsDone[i] = true;
    hideIndicators();
    if (opensPopup) {
        DoctorTutorial::tutorialPaused = true;
        if (!isDependent() && goesToAppropriatePositionAndAnimate) {
            startRoutine(&HoldItemOverItem::GoToPositionAndAnimateCoroutine, touched);
        } else {
            // Let go before the window opens: held() is then false, and further contacts start
            // nothing while the tool glides home.
            releaseToStart();
            openPopUp(popUpFor(i));
            startFreeze(isDependent() ? kFreezeSeconds : kPopUpFreezeSeconds);
        }
    }
    if (opensPanel) {
        DoctorTutorial::tutorialPaused = true;
        releaseToStart();
        if (MenuManager* m = menuManager()) {
            if (isDependent())
                m->ShowMenu(itemPanel);
            else
                m->ShowPopUpMenu(itemPanel);
        }
        startFreeze(kFreezeSeconds);
    }
    if (itemAnimatedWhenOverItem && !goesToAppropriatePositionAndAnimate)
        doctor_nodes::play(anim, animationName, name());
    // Works on activeTarget, not on i. With a pop-up the picture is still to be chosen, so it
    // cannot be shown yet.
    if (needSpriteSetAndAnimationPlay && !opensPopup) SetSpriteForImageHolderAndPlayAnimation();
    if (!needsWaitTime && playFinishedItemUsingParticle && !opensPopup)
        doctor_nodes::particlesOn(doctor_nodes::childOf(touched, "ParticleHolder"), true,
                                  touched->name());
    if (needsWaitTime) {
        if (animateWhenJustDragIsTrue) {
            doctor_nodes::play(anim, "JustDragIsTrueAnimation", name());
        } else {
            releaseToStart();
            if (graphicsDissappearWhenTargetReached) {
                // The invisible tool stays at the target while it works.
                setToolOpacity(0);
                // Not the flag that releaseToStart has just set: returningToStartPosition is the
                // glide under way, returnToStartPosition is switched off here to keep the tool in
                // place.
                drag()->returnToStartPosition = false;
            }
        }
        // Set before the routines start, because StopHoldingItem reads it: a tool that animates on
        // the spot must not be let go when the finger lifts.
        alreadyWaiting = true;
        startFreeze(kFreezeSeconds);
        startRoutine(&HoldItemOverItem::WaitForItemToFinish, waitTime);
    }
    // A tool that goes to the spot opens its choice only on the way back:
    // the choice's work counts it, not the drop.
    if (opensPopup && !isDependent() && goesToAppropriatePositionAndAnimate) return;
    // Both are false when their window is not set, hence the separate case for a tool with
    // neither. With only a pop-up set and still open, all three cases fail and the tool is not
    // finished yet.
    bool popUpClosed = itemPopup && !itemPopup->activeInHierarchy();
    bool panelClosed = itemPanel && !itemPanel->activeInHierarchy();
    if (CheckIfAllItemsAreFinished() && (popUpClosed || panelClosed || (!itemPopup && !itemPanel)))
        finishTool();
}

// One shared pop-up, or one for each target at the target's own index. A list that is too short
// gives null and a warning: with two entries, i = 2 has none.
Node* HoldItemOverItem::popUpFor(int i) const {
    if (!opensAppropriatePanel) return itemPopup;
    if (static_cast<std::size_t>(i) < popupItems.size()) return popupItems[i];
    Log::warning(name() + ": no pop-up for target " + std::to_string(i));
    return nullptr;
}

// Uses the drag component without a null test, so call it only on a tool that has one. From here
// on onContactBegin and onContactStay ignore the tool; onContactEnd still runs.
void HoldItemOverItem::releaseToStart() {
    ItemDragScript* d = drag();
    d->isHoldingItem = false;
    d->returningToStartPosition = true;
}

void HoldItemOverItem::openPopUp(Node* popUp) {
    if (MenuManager* m = menuManager()) m->ShowPopUpMenu(popUp);
}

void HoldItemOverItem::startFreeze(float seconds) {
    startRoutine(&HoldItemOverItem::DisableMovementForAllItemsAfterTime, seconds);
}

void HoldItemOverItem::onContactStay(TriggerArea& other) {
    if (!held() || justDragToAppropriatePlace) return;
    // Only a move to the right or upwards rubs.
    if (rub &&
        !(Input::getAxis("Mouse X") > kRubThreshold || Input::getAxis("Mouse Y") > kRubThreshold))
        return;
    int i = targetIndexOf(other);
    if (i < 0) return;
    // Asked again at each step, since a tool may rest on a spot that onContactBegin refused.
    if (isDependent() && !CheckIfNeededItemIsFinishedForCurrentObject(targetItems[i])) {
        blinkPrerequisite();
        return;
    }
    // A spot already done stops here, so a tool left lying on it does not run targetDone again.
    if (itemsDone[i] || !onTheSpot(*targetItems[i])) return;
    // Frame time scaled by the tool's speed. With progressTime 2, speed 1 and a frame of 0.5 s,
    // step is 0.5 and k is 0.25, so four such frames use up two seconds.
    float step = itemsProgressSpeed * Time::deltaTime();
    progressTimeByItem[i] -= step;
    // A zero progress time would make the rate infinite: the whole fade at once.
    float k = progressTime > 0 ? step / progressTime : 1;
    Image* fade = static_cast<std::size_t>(i) < fadeoutImages.size() ? fadeoutImages[i] : nullptr;
    if ((fadeout || scale) && !fade) Log::warning(name() + ": no fade image for a target");
    // Stops once alpha is below one half; targetDone removes the rest. With k = 0.25 alpha goes 1,
    // 0.75, 0.5, 0.25 and then stays.
    if (fadeout && fade && fade->color.a >= 0.5f) fade->color.a -= k;
    if (scale && fade) {
        Vec3 s = fade->node()->localScale();
        if (s.x >= 0.3f) fade->node()->setLocalScale({s.x - k, s.y - k, s.z});
    }
    // Comes before the sound: targetDone stops the sound and sets itemsDone, which keeps the next
    // test from starting it again.
    if (progressTimeByItem[i] <= 0) targetDone(i);
    if (soundNeedsToPlayWhenOnTarget && !itemsDone[i] && SoundManager::soundOn == 1 &&
        !SoundManager::IsSoundPlaying(soundName))
        SoundManager::PlaySound(soundName);
}

bool HoldItemOverItem::onTheSpot(const Node& target) const {
    // Brushing the spot on the way there does not count: its middle must
    // lie under the tool's working part.
    const TriggerArea* tool = doctor_nodes::areaOf(*node());
    // A tool without an area passes, so the contact alone is enough for it.
    return !tool || tool->containsWorldPoint(target.position());
}

// The spot is marked first, because the finish test at the end reads itemsDone.
void HoldItemOverItem::targetDone(int i) {
    Node* target = targetItems[i];
    itemsDone[i] = true;
    if (static_cast<std::size_t>(i) < indicatorImagesObjects.size() && indicatorImagesObjects[i])
        indicatorImagesObjects[i]->setActive(false);
    if (itemAnimatedWhenOverItem) playIdle();
    Image* fade = static_cast<std::size_t>(i) < fadeoutImages.size() ? fadeoutImages[i] : nullptr;
    if ((fadeout || scale) && fade) {
        // The scale goes back to full as alpha drops to zero, so the restored size is not seen.
        if (scale) fade->node()->setLocalScale({1, 1, 1});
        fade->color.a = 0;
    }
    if (playFinishedItemUsingParticle)
        doctor_nodes::particlesOn(doctor_nodes::childOf(target, "ParticleHolder"), true,
                                  target->name());
    if (soundNeedsToPlayWhenOnTarget) SoundManager::StopSound(soundName);
    if (hideTargetGraphics)
        doctor_nodes::setActive(doctor_nodes::childOf(target, "AnimationHolder"), false,
                                target->name());
    if (itemParticlePlayWhenOverItem) playToolParticle(false);
    if (CheckIfAllItemsAreFinished()) finishTool();
}

// Does not ask whether the tool is held: a tool gliding home leaves its spot too, and its
// particles and sound must stop then.
void HoldItemOverItem::onContactEnd(TriggerArea& other) {
    if (targetIndexOf(other) < 0) return;
    if (itemAnimatedWhenOverItem && !goesToAppropriatePositionAndAnimate) {
        playIdle();
        // Other tools keep the spot touched last, so work that goes on after the drop can still
        // find it.
        activeTarget = nullptr;
    }
    // Ends a blink started by blinkPrerequisite; the prerequisite goes to its resting state
    // whether it was blinking or not.
    if (isDependent()) {
        if (itemThatNeedToBeDone)
            doctor_nodes::play(itemThatNeedToBeDone->anim, itemThatNeedToBeDone->idleState(),
                               itemThatNeedToBeDone->name());
        else
            Log::warning(name() + ": no prerequisite tool");
    }
    if (itemParticlePlayWhenOverItem) playToolParticle(false);
    if (soundNeedsToPlayWhenOnTarget) SoundManager::StopSound(soundName);
}

}  // namespace ff
