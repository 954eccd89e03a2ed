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

void HoldItemOverItem::describe(TypeInfo<HoldItemOverItem>& t) {
    using H = HoldItemOverItem;
    t.field("allTargetItems", &H::allTargetItems)
        .field("targetItemsCountMin", &H::targetItemsCountMin)
        .field("targetItemsCountMax", &H::targetItemsCountMax)
        .field("targetItems", &H::targetItems)
        .field("progressTime", &H::progressTime)
        .field("progressTimeByItem", &H::progressTimeByItem)
        .field("itemsDone", &H::itemsDone)
        .field("itemAnimatedWhenOverItem", &H::itemAnimatedWhenOverItem)
        .field("anim", &H::anim)
        .field("animationName", &H::animationName)
        .field("itemParticlePlayWhenOverItem", &H::itemParticlePlayWhenOverItem)
        .field("itemParticlePlayWhenGrabed", &H::itemParticlePlayWhenGrabed)
        .field("playAnimationWhenGrabbed", &H::playAnimationWhenGrabbed)
        .field("grabbedAnimationName", &H::grabbedAnimationName)
        .field("idleAnimationName", &H::idleAnimationName)
        .field("itemsProgressSpeed", &H::itemsProgressSpeed)
        .field("fadeout", &H::fadeout)
        .field("scale", &H::scale)
        .field("allFadeoutImages", &H::allFadeoutImages)
        .field("fadeoutImages", &H::fadeoutImages)
        .field("allIndicatorImagesObjectHolders", &H::allIndicatorImagesObjectHolders)
        .field("indicatorImagesObjects", &H::indicatorImagesObjects)
        .field("fadeoutImageName", &H::fadeoutImageName)
        .field("indicatorName", &H::indicatorName)
        .field("justDragToAppropriatePlace", &H::justDragToAppropriatePlace)
        .field("animateWhenJustDragIsTrue", &H::animateWhenJustDragIsTrue)
        .field("rub", &H::rub)
        .field("opensPopup", &H::opensPopup)
        .field("itemPopup", &H::itemPopup)
        .field("justOpensPopup", &H::justOpensPopup)
        .field("needsWaitTime", &H::needsWaitTime)
        .field("waitTime", &H::waitTime)
        .field("alreadyWaiting", &H::alreadyWaiting)
        .field("subItem", &H::subItem)
        .field("parentItem", &H::parentItem)
        .field("subItemIndex", &H::subItemIndex)
        .field("opensPanel", &H::opensPanel)
        .field("itemPanel", &H::itemPanel)
        .field("playFinishedItemUsingParticle", &H::playFinishedItemUsingParticle)
        .field("activeTarget", &H::activeTarget)
        .field("needSpriteSetAndAnimationPlay", &H::needSpriteSetAndAnimationPlay)
        .field("spriteThatNeedsToBeSet", &H::spriteThatNeedsToBeSet)
        .field("hideTargetGraphics", &H::hideTargetGraphics)
        .field("itemDependsOnThisItem", &H::itemDependsOnThisItem)
        .field("itemThatDependsOnThisItem", &H::itemThatDependsOnThisItem)
        .field("itemNeedsToBeDoneBeforeThisOne", &H::itemNeedsToBeDoneBeforeThisOne)
        .field("itemThatNeedToBeDone", &H::itemThatNeedToBeDone)
        .field("drawnAmongTargetsOf", &H::drawnAmongTargetsOf)
        .field("thisItemMakesCharacterSad", &H::thisItemMakesCharacterSad)
        .field("thisItemOpensMiniGame", &H::thisItemOpensMiniGame)
        .field("opensAppropriatePanel", &H::opensAppropriatePanel)
        .field("popupItems", &H::popupItems)
        .field("soundNeedsToPlayWhenOnTarget", &H::soundNeedsToPlayWhenOnTarget)
        .field("soundName", &H::soundName)
        .field("needsToShowClockAnimation", &H::needsToShowClockAnimation)
        .field("goesToAppropriatePositionAndAnimate", &H::goesToAppropriatePositionAndAnimate)
        .field("showAdditionalItem", &H::showAdditionalItem)
        .field("additionalObjectHolder", &H::additionalObjectHolder)
        .field("graphicsDissappearWhenTargetReached", &H::graphicsDissappearWhenTargetReached)
        .field("targetIndices", &H::targetIndices)
        .field("swapItemGraphics", &H::swapItemGraphics)
        .field("activeItemGraphicsHolder", &H::activeItemGraphicsHolder)
        .field("inactiveItemGraphicsHoler", &H::inactiveItemGraphicsHoler)
        .field("finishedUsingItemMarkHolder", &H::finishedUsingItemMarkHolder)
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
        .checks([](const H& h) {
            auto problems = target_draw::missingParts(h.allTargetItems, h.fadeoutImageName);
            auto marks = target_draw::missingParts(h.allTargetItems, h.indicatorName);
            problems.insert(problems.end(), marks.begin(), marks.end());
            return problems;
        })
        .expectsChild(&H::additionalObjectHolder, kAdditionalAnimation)
        .expectsNode(DoctorTutorial::kPath);
}

std::string HoldItemOverItem::idleState() const {
    return tool_steps::idleState(*node(), idleAnimationName);
}

ItemDragScript* HoldItemOverItem::drag() const {
    return get<ItemDragScript>();
}

bool HoldItemOverItem::dragEnabled() const {
    ItemDragScript* d = drag();
    return d && d->enabled();
}

bool HoldItemOverItem::held() const {
    ItemDragScript* d = drag();
    return d && d->isHoldingItem;
}

int HoldItemOverItem::targetIndex(const Node* touched) const {
    auto it = std::find(targetItems.begin(), targetItems.end(), touched);
    return it == targetItems.end() ? -1 : static_cast<int>(it - targetItems.begin());
}

int HoldItemOverItem::targetIndexOf(const TriggerArea& other) const {
    int i = targetIndex(other.node());
    if (i < 0 && other.body) i = targetIndex(other.body);
    // A target without its per-target entries (lists the scene left
    // uneven) cannot be worked.
    auto at = static_cast<std::size_t>(i);
    if (i >= 0 && (at >= itemsDone.size() || at >= progressTimeByItem.size())) {
        Log::warning(name() + ": target " + std::to_string(i) + " has no progress entries");
        return -1;
    }
    return i;
}

bool HoldItemOverItem::CheckIfAllItemsAreFinished() const {
    return std::all_of(itemsDone.begin(), itemsDone.end(), [](bool done) { return done; });
}

bool HoldItemOverItem::CheckIfNeededItemIsFinishedForCurrentObject(Node* target) const {
    if (!itemThatNeedToBeDone) {
        Log::warning(name() + ": no prerequisite tool");
        return false;
    }
    int i = targetIndex(target);
    const std::vector<bool>& done = itemThatNeedToBeDone->itemsDone;
    return i >= 0 && static_cast<std::size_t>(i) < done.size() && done[i];
}

bool HoldItemOverItem::CheckIfAppropriatePanelIsOpened() const {
    return std::any_of(popupItems.begin(), popupItems.end(),
                       [](const Node* p) { return p && p->activeInHierarchy(); });
}

void HoldItemOverItem::SetSpriteForImageHolderAndPlayAnimation() {
    if (!activeTarget) {
        Log::warning(name() + ": no active target to animate");
        return;
    }
    if (!spriteThatNeedsToBeSet.empty()) {
        TargetItem* t = activeTarget->get<TargetItem>();
        if (t && t->imageHolderForAnimatedSprite)
            t->imageHolderForAnimatedSprite->sprite = spriteThatNeedsToBeSet;
        else
            Log::warning(activeTarget->name() + ": no image for the chosen picture");
    }
    Log::info(activeTarget->name());
    doctor_nodes::playOn(doctor_nodes::childOf(activeTarget, "AnimationHolder"),
                         activeTarget->name() + "Active", activeTarget->name());
}

}  // namespace ff
