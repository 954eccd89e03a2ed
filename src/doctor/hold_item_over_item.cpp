/*
 * Registers the tool's settings, methods and routines by name, and answers the questions its
 * contact and pickup code asks: is it held, which target is touched, is the work done. The index
 * in targetItems ties everything together, as itemsDone, progressTimeByItem and the image lists
 * are read at the same position. Contacts get that index from targetIndexOf, which refuses a
 * target without progress entries, so the handlers can use those two lists without further tests.
 * A dependent tool reads its prerequisite's itemsDone at its own index, which is right only while
 * both tools hold the same targets in the same order.
 */
#include "doctor/hold_item_over_item.h"

#include <algorithm>
#include <string>

#include "doctor/doctor_nodes.h"
#include "doctor/doctor_tutorial.h"
#include "doctor/target_draw.h"
#include "doctor/target_item.h"
#include "doctor/tool_steps.h"
#include "mechanics/item_drag_script.h"
#include "platform/animation/animator.h"
#include "platform/base/log.h"
#include "platform/triggers/trigger_area.h"
#include "platform/ui/image.h"

namespace ff {

namespace {
// A setting as a member of the tool, for its description.
template <class F>
constexpr F HoldItemOverItem::*setting(F HoldItemSettings::*member) {
    // C++ converts a pointer to a base class member into one of the derived class by itself. F
    // comes from the argument, so one helper serves flags, numbers, names and lists.
    return member;
}

// Parts found by name and states played by name that are not there, as the
// asset checker reports them.
std::vector<std::string> problemsOf(const HoldItemOverItem& h) {
    // Goes through the candidates in allTargetItems and not the chosen targetItems, since the
    // random choice may fall on any of them.
    auto problems = target_draw::missingParts(h.allTargetItems, h.fadeoutImageName);
    auto marks = target_draw::missingParts(h.allTargetItems, h.indicatorName);
    problems.insert(problems.end(), marks.begin(), marks.end());
    // The held and working states count only while their flags are on. The resting state is asked
    // for in every case, through idleState(), so the check looks for the same state that playIdle
    // plays.
    auto states = tool_steps::missingStates(
        h.anim, {{"resting", h.idleState()},
                 {"held", h.playAnimationWhenGrabbed ? h.grabbedAnimationName : ""},
                 {"working", h.itemAnimatedWhenOverItem ? h.animationName : ""}});
    problems.insert(problems.end(), states.begin(), states.end());
    auto mark = doctor_nodes::missingDoneMark(h.finishedUsingItemMarkHolder, *h.node());
    problems.insert(problems.end(), mark.begin(), mark.end());
    return problems;
}
}  // namespace

// The quoted names are independent of the members: renaming a member leaves its string as it was,
// and a changed string is no longer found under the old name. Odd spellings such as
// "inactiveItemGraphicsHoler" are therefore part of the name. Working state such as itemsDone,
// activeTarget or alreadyWaiting is not registered.
void HoldItemOverItem::describe(TypeInfo<HoldItemOverItem>& t) {
    using H = HoldItemOverItem;
    using S = HoldItemSettings;
    // The chain ends with what the tool expects around it: problemsOf as its check, child 0 of
    // additionalObjectHolder, which playAdditional animates, and the tutorial's node.
    t.field("allTargetItems", setting(&S::allTargetItems))
        .field("targetItemsCountMin", setting(&S::targetItemsCountMin))
        .field("targetItemsCountMax", setting(&S::targetItemsCountMax))
        .field("allFadeoutImages", setting(&S::allFadeoutImages))
        .field("allIndicatorImagesObjectHolders", setting(&S::allIndicatorImagesObjectHolders))
        .field("fadeoutImageName", setting(&S::fadeoutImageName))
        .field("indicatorName", setting(&S::indicatorName))
        .field("drawnAmongTargetsOf", setting(&S::drawnAmongTargetsOf))
        .field("progressTime", setting(&S::progressTime))
        .field("itemsProgressSpeed", setting(&S::itemsProgressSpeed))
        .field("rub", setting(&S::rub))
        .field("fadeout", setting(&S::fadeout))
        .field("scale", setting(&S::scale))
        .field("soundNeedsToPlayWhenOnTarget", setting(&S::soundNeedsToPlayWhenOnTarget))
        .field("soundName", setting(&S::soundName))
        .field("justDragToAppropriatePlace", setting(&S::justDragToAppropriatePlace))
        .field("needsWaitTime", setting(&S::needsWaitTime))
        .field("waitTime", setting(&S::waitTime))
        .field("animateWhenJustDragIsTrue", setting(&S::animateWhenJustDragIsTrue))
        .field("needsToShowClockAnimation", setting(&S::needsToShowClockAnimation))
        .field("graphicsDissappearWhenTargetReached",
               setting(&S::graphicsDissappearWhenTargetReached))
        .field("goesToAppropriatePositionAndAnimate",
               setting(&S::goesToAppropriatePositionAndAnimate))
        .field("opensPopup", setting(&S::opensPopup))
        .field("itemPopup", setting(&S::itemPopup))
        .field("justOpensPopup", setting(&S::justOpensPopup))
        .field("thisItemOpensMiniGame", setting(&S::thisItemOpensMiniGame))
        .field("opensAppropriatePanel", setting(&S::opensAppropriatePanel))
        .field("popupItems", setting(&S::popupItems))
        .field("opensPanel", setting(&S::opensPanel))
        .field("itemPanel", setting(&S::itemPanel))
        .field("needSpriteSetAndAnimationPlay", setting(&S::needSpriteSetAndAnimationPlay))
        .field("anim", setting(&S::anim))
        .field("playAnimationWhenGrabbed", setting(&S::playAnimationWhenGrabbed))
        .field("grabbedAnimationName", setting(&S::grabbedAnimationName))
        .field("idleAnimationName", setting(&S::idleAnimationName))
        .field("itemAnimatedWhenOverItem", setting(&S::itemAnimatedWhenOverItem))
        .field("animationName", setting(&S::animationName))
        .field("itemParticlePlayWhenOverItem", setting(&S::itemParticlePlayWhenOverItem))
        .field("itemParticlePlayWhenGrabed", setting(&S::itemParticlePlayWhenGrabed))
        .field("thisItemMakesCharacterSad", setting(&S::thisItemMakesCharacterSad))
        .field("showAdditionalItem", setting(&S::showAdditionalItem))
        .field("additionalObjectHolder", setting(&S::additionalObjectHolder))
        .field("swapItemGraphics", setting(&S::swapItemGraphics))
        .field("activeItemGraphicsHolder", setting(&S::activeItemGraphicsHolder))
        .field("inactiveItemGraphicsHoler", setting(&S::inactiveItemGraphicsHoler))
        .field("hideTargetGraphics", setting(&S::hideTargetGraphics))
        .field("playFinishedItemUsingParticle", setting(&S::playFinishedItemUsingParticle))
        .field("finishedUsingItemMarkHolder", setting(&S::finishedUsingItemMarkHolder))
        .field("itemDependsOnThisItem", setting(&S::itemDependsOnThisItem))
        .field("itemThatDependsOnThisItem", setting(&S::itemThatDependsOnThisItem))
        .field("itemNeedsToBeDoneBeforeThisOne", setting(&S::itemNeedsToBeDoneBeforeThisOne))
        .field("itemThatNeedToBeDone", setting(&S::itemThatNeedToBeDone))
        .field("subItem", setting(&S::subItem))
        .field("parentItem", setting(&S::parentItem))
        .method("SetSpriteForImageHolderAndPlayAnimation",
                &H::SetSpriteForImageHolderAndPlayAnimation)
        .method("StopHoldingItem", &H::StopHoldingItem)
        .method("CancelDrop", &H::CancelDrop)
        .method("PatientIsDone", &H::PatientIsDone)
        .method("WaitForItemToFinishWorking", &H::WaitForItemToFinishWorking)
        .method("EnableMovementForAllItems", &H::EnableMovementForAllItems)
        .routine("WaitForItemToFinish", &H::WaitForItemToFinish)
        .routine("GoToPositionAndAnimateCoroutine", &H::GoToPositionAndAnimateCoroutine)
        .routine("DisableMovementForAllItemsAfterTime", &H::DisableMovementForAllItemsAfterTime)
        .checks(problemsOf)
        .expectsChild(setting(&S::additionalObjectHolder), kAdditionalAnimation)
        .expectsNode(DoctorTutorial::kPath);
}

// The one source of the resting state's name: playIdle, the check above and a dependent tool that
// ends this tool's blink all ask here, so they agree.
std::string HoldItemOverItem::idleState() const {
    return tool_steps::idleState(*node(), idleAnimationName);
}

// Looked up anew at each call and null on a node without the component, so callers test it or must
// know that it is there.
ItemDragScript* HoldItemOverItem::drag() const {
    return get<ItemDragScript>();
}

// Not the same as held(): this tells whether dragging is switched on, which a freeze changes,
// while held() reads only isHoldingItem. A frozen tool can still count as held.
bool HoldItemOverItem::dragEnabled() const {
    ItemDragScript* d = drag();
    return d && d->enabled();
}

bool HoldItemOverItem::held() const {
    ItemDragScript* d = drag();
    return d && d->isHoldingItem;
}

// The first match wins, so a node listed twice gives its lower index. The result is signed to
// leave room for -1; test it before casting to an unsigned type.
int HoldItemOverItem::targetIndex(const Node* touched) const {
    auto it = std::find(targetItems.begin(), targetItems.end(), touched);
    return it == targetItems.end() ? -1 : static_cast<int>(it - targetItems.begin());
}

int HoldItemOverItem::targetIndexOf(const TriggerArea& other) const {
    int i = targetIndex(other.node());
    // The area may sit on a part of the target and name the target as its body, so the body is
    // tried when the area's own node is not listed.
    if (i < 0 && other.body) i = targetIndex(other.body);
    // A target without its per-target entries (lists the scene left
    // uneven) cannot be worked.
    auto at = static_cast<std::size_t>(i);
    // The sign is tested first because -1 cast to size_t is a huge number and would raise the
    // warning for every area that is no target. With three targets but two itemsDone entries,
    // index 2 is refused while index 1 can pass. The image lists are not tested here; the handlers
    // check those themselves.
    if (i >= 0 && (at >= itemsDone.size() || at >= progressTimeByItem.size())) {
        Log::warning(name() + ": target " + std::to_string(i) + " has no progress entries");
        return -1;
    }
    return i;
}

// Since an empty list counts as finished, onTouchDown ignores a tool without targets, and such a
// member does not hold up its sub-tool group.
bool HoldItemOverItem::CheckIfAllItemsAreFinished() const {
    return std::all_of(itemsDone.begin(), itemsDone.end(), [](bool done) { return done; });
}

// Finds the spot in this tool's list and reads the prerequisite's itemsDone at that position: a
// target at index 1 here asks for entry 1 there. Without a prerequisite tool the answer is false,
// so the spot stays refused.
bool HoldItemOverItem::CheckIfNeededItemIsFinishedForCurrentObject(Node* target) const {
    if (!itemThatNeedToBeDone) {
        Log::warning(name() + ": no prerequisite tool");
        return false;
    }
    int i = targetIndex(target);
    const std::vector<bool>& done = itemThatNeedToBeDone->itemsDone;
    // The order matters: the sign, then the size, then the entry. A prerequisite with fewer
    // entries gives false instead of a read past the end.
    return i >= 0 && static_cast<std::size_t>(i) < done.size() && done[i];
}

// Needs a contact to have set activeTarget, and onContactEnd may have cleared it again; then
// nothing is shown or played.
void HoldItemOverItem::SetSpriteForImageHolderAndPlayAnimation() {
    if (!activeTarget) {
        Log::warning(name() + ": no active target to animate");
        return;
    }
    // Without a chosen picture the image stays as it is and the animation still plays. A target
    // without an image holder gets a warning, and its animation plays too. The chosen picture is
    // not cleared here.
    if (!spriteThatNeedsToBeSet.empty()) {
        TargetItem* t = activeTarget->get<TargetItem>();
        if (t && t->imageHolderForAnimatedSprite)
            t->imageHolderForAnimatedSprite->sprite = spriteThatNeedsToBeSet;
        else
            Log::warning(activeTarget->name() + ": no image for the chosen picture");
    }
    Log::info(activeTarget->name());
    // The state is built from the node's name, so a target named "Tooth" plays "ToothActive";
    // renaming the node means renaming its state as well.
    doctor_nodes::playOn(doctor_nodes::childOf(activeTarget, "AnimationHolder"),
                         activeTarget->name() + "Active", activeTarget->name());
}

}  // namespace ff
