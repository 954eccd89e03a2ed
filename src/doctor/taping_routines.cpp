// The tapping tool's timed routines: settling on a target, the taps, and
// freezing the other tools meanwhile.
#include <algorithm>
#include <cmath>
#include <string>

#include "doctor/doctor_nodes.h"
#include "doctor/doctor_tutorial.h"
#include "doctor/level_manager.h"
#include "doctor/patient_done.h"
#include "doctor/taping_item.h"
#include "doctor/tool_steps.h"
#include "mechanics/item_drag_script.h"
#include "platform/base/log.h"
#include "shell/sound_manager.h"

namespace ff {

namespace {
// Depth is left out, so a difference in z alone does not keep the arrival glide running.
float distanceXY(Vec3 a, Vec3 b) {
    float dx = a.x - b.x, dy = a.y - b.y;
    return std::sqrt(dx * dx + dy * dy);
}

LevelManager* levelManagerFor(const std::string& who) {
    LevelManager* lm = LevelManager::levelManager;
    if (!lm) Log::warning(who + ": no level manager");
    return lm;
}
}  // namespace

// Unlike onContactBegin this leaves activeTarget alone, and targetDone marks activeTarget, not the
// target passed here. The caller must have set it to the same node.
void TapingItem::GoToPositionAndAnimate(Node* target, float /*timeOnPosition*/) {
    startRoutine(GoToPositionAndAnimateCoroutine(target), "GoToPositionAndAnimateCoroutine");
}

Routine TapingItem::GoToPositionAndAnimateCoroutine(NodeRef target) {
    startRoutine(DisableMovementForAllItemsAfterTime(0), "DisableMovementForAllItemsAfterTime");
    if (ItemDragScript* d = drag()) {
        // Both flags are held this way for the whole stay on the target; targetDone reverses them
        // to send the tool home.
        d->returnToStartPosition = false;
        d->isHoldingItem = true;
    }
    if (!target) {
        Log::warning(name() + ": no target to go to");
        co_return;
    }
    // Both positions are read again in each pass, so a moving target is followed. At equal depth,
    // a tool 14 units away takes about 20 steps of 0.2, some 0.4 seconds, to come within 10 units;
    // the jump below covers the rest.
    while (distanceXY(node()->position(), target->position()) > kArriveDistance) {
        node()->setPosition(moveTowards(node()->position(), target->position(), kArriveStep));
        co_await wait(kArriveStepSeconds);
    }
    if (ObjectAnimateWhenTargetReached && activeTarget)
        doctor_nodes::playOn(doctor_nodes::childOf(activeTarget, "AnimationHolder"),
                             activeTarget->name() + "Active", activeTarget->name());
    // Each target starts its own count (a tool of one target starts at 0 anyway).
    tapsOnItem = 0;
    canTap = true;
    // Set before the jump onto the target, so that onContactBegin ignores contacts that begin from
    // here on.
    readyForTapping = true;
    node()->setPosition(target->position());
    if (setItemScaleWhenTargetReached) node()->setLocalScale(itemReachedScale);
    doctor_nodes::setActive(node()->child(kShownAtTargetChild), true, name() + " child 1");
    if (LevelManager* lm = levelManagerFor(name())) lm->DeactivateInnerItemsDragging();
}

Routine TapingItem::TapedCoroutine() {
    // Cleared before the first wait, so onTouchDown cannot start a second tap while this one is
    // being processed.
    canTap = false;
    if (!itemSound.empty()) SoundManager::PlaySound(itemSound);
    // tapsOnItem does not include the current tap yet. With tapsNeeded 3, the taps that find 0 and
    // 1 are ordinary and the one that finds 2 is the last.
    bool lastTap = tapsOnItem >= tapsNeeded - 1;
    doctor_nodes::play(anim, lastTap ? name() + "TapingFinal" : animationName, name());
    doctor_nodes::setActive(tappingAnimationHolder, false, name() + " tapping hint");
    co_await wait(kTapSeconds);
    tapsOnItem += 1;
    // Also a tool set up with no taps needed finishes at its first tap.
    if (tapsOnItem < tapsNeeded) {
        canTap = true;
        doctor_nodes::setActive(tappingAnimationHolder, true, name() + " tapping hint");
        co_return;
    }
    // The target must be marked first, because the check on the next line reads the flag set here.
    // canTap stays false until the next arrival sets it.
    targetDone();
    if (CheckIfAllItemsAreFinished()) toolFinished();
    // targetDone has freed the tool, so a new contact may change activeTarget during the wait
    // below. The copy keeps the effects on the target just finished.
    NodeRef target = activeTarget;  // read after a wait
    if (hideTargetGraphics) {
        // Everything after this is delayed too: the particles and the release of the other tools
        // come about 1.7 seconds after the last tap instead of 0.7.
        co_await wait(kHideTargetSeconds);
        doctor_nodes::setActive(doctor_nodes::childOf(target, "AnimationHolder"), false,
                                name() + " target graphics");
    }
    if (playFinishedItemUsingParticle)
        doctor_nodes::particlesOn(doctor_nodes::childOf(target, "ParticleHolder"), true,
                                  name() + " target particles");
    EnableMovementForAllItems();
    if (LevelManager* lm = levelManagerFor(name())) lm->ActivateInnerItemsDragging();
}

void TapingItem::targetDone() {
    auto it = std::find(targetItems.begin(), targetItems.end(), activeTarget);
    // A target that is not found gives an index equal to the list size, which the bounds test
    // turns into a warning. The tool is still sent home.
    auto i = static_cast<std::size_t>(it - targetItems.begin());
    if (i < itemsDone.size())
        itemsDone[i] = true;
    else
        Log::warning(name() + ": the tapped target is not one of its targets");
    doctor_nodes::play(anim, tool_steps::idleState(*node(), idleAnimationName), name());
    if (ItemDragScript* d = drag()) {
        d->isHoldingItem = false;
        d->returnToStartPosition = true;
    }
    tool_steps::setIndicators(indicatorImagesObjects, itemsDone, false, true);
    // Touches pick the tool up again, for its next target.
    readyForTapping = false;
}

void TapingItem::toolFinished() {
    DoctorTutorial::tutorialPaused = false;
    if (LevelManager* lm = levelManagerFor(name())) {
        lm->itemsUsedCounter += 1;
        doctor_nodes::playOn(finishedUsingItemMarkHolder, "ItemDoneAnimation",
                             name() + " done mark");
        // The test is for equality, so the patient is finished once, at the count that reaches the
        // requirement. With itemsRequired 5 the fifth tool triggers it and a sixth would not.
        if (lm->itemsUsedCounter == lm->itemsRequired) patientDone();
    }
    if (thisItemMakesCharacterSad) tool_steps::playPatient("CharacterIdle", name());
}

Routine TapingItem::DisableMovementForAllItemsAfterTime(float time) {
    co_await wait(time);
    tool_steps::setToolsDragging(*node(), false);
}

void TapingItem::EnableMovementForAllItems() {
    tool_steps::setToolsDragging(*node(), true);
}

}  // namespace ff
