// The tapping tool's set-up, pick-up, release and contacts.
#include "doctor/taping_item.h"

#include <algorithm>
#include <string>

#include "doctor/doctor_nodes.h"
#include "doctor/doctor_tutorial.h"
#include "doctor/hold_item_over_item.h"
#include "doctor/target_draw.h"
#include "doctor/tool_steps.h"
#include "mechanics/item_drag_script.h"
#include "platform/animation/animator.h"
#include "platform/base/log.h"
#include "platform/triggers/trigger_area.h"

namespace ff {

void TapingItem::describe(TypeInfo<TapingItem>& t) {
    using T = TapingItem;
    t.field("allTargetItems", &T::allTargetItems)
        .field("targetItemsCountMin", &T::targetItemsCountMin)
        .field("targetItemsCountMax", &T::targetItemsCountMax)
        .field("targetItems", &T::targetItems)
        .field("itemsDone", &T::itemsDone)
        .field("targetIndices", &T::targetIndices)
        .field("allIndicatorImagesObjectHolders", &T::allIndicatorImagesObjectHolders)
        .field("indicatorName", &T::indicatorName)
        .field("indicatorImagesObjects", &T::indicatorImagesObjects)
        .field("tapsNeeded", &T::tapsNeeded)
        .field("tapsOnItem", &T::tapsOnItem)
        .field("readyForTapping", &T::readyForTapping)
        .field("canTap", &T::canTap)
        .field("thisItemMakesCharacterSad", &T::thisItemMakesCharacterSad)
        .field("itemNeedsToBeDoneBeforeThisOne", &T::itemNeedsToBeDoneBeforeThisOne)
        .field("itemThatNeedToBeDone", &T::itemThatNeedToBeDone)
        .field("itemAnimatedWhenOverItem", &T::itemAnimatedWhenOverItem)
        .field("anim", &T::anim)
        .field("animationName", &T::animationName)
        .field("idleAnimationName", &T::idleAnimationName)
        .field("playFinishedItemUsingParticle", &T::playFinishedItemUsingParticle)
        .field("ObjectAnimateWhenTargetReached", &T::ObjectAnimateWhenTargetReached)
        .field("activeTarget", &T::activeTarget)
        .field("finishedUsingItemMarkHolder", &T::finishedUsingItemMarkHolder)
        .field("hideTargetGraphics", &T::hideTargetGraphics)
        .field("swapItemGraphics", &T::swapItemGraphics)
        .field("activeItemGraphicsHolder", &T::activeItemGraphicsHolder)
        .field("inactiveItemGraphicsHoler", &T::inactiveItemGraphicsHoler)
        .field("setItemScaleWhenTargetReached", &T::setItemScaleWhenTargetReached)
        .field("itemReachedScale", &T::itemReachedScale)
        .field("itemSound", &T::itemSound)
        .field("tappingAnimationHolder", &T::tappingAnimationHolder)
        .method("EnableMovementForAllItems", &T::EnableMovementForAllItems)
        .routine("TapedCoroutine", &T::TapedCoroutine)
        .routine("GoToPositionAndAnimateCoroutine", &T::GoToPositionAndAnimateCoroutine)
        .routine("DisableMovementForAllItemsAfterTime", &T::DisableMovementForAllItemsAfterTime)
        .checks([](const T& tool) {
            // The checks work on a const tool and only collect messages: missing indicators first,
            // then missing animation states, then the finished mark. The indicator check reads
            // allTargetItems, which chooseTargets empties, so it has something to look at only
            // before the set-up has run.
            auto problems = target_draw::missingParts(tool.allTargetItems, tool.indicatorName);
            // The tapping state is asked for only when itemAnimatedWhenOverItem is set, because
            // onTouchDown starts no tap without it. An empty name is passed otherwise.
            auto states = tool_steps::missingStates(
                tool.anim,
                {{"resting", tool_steps::idleState(*tool.node(), tool.idleAnimationName)},
                 {"tapping", tool.itemAnimatedWhenOverItem ? tool.animationName : ""}});
            problems.insert(problems.end(), states.begin(), states.end());
            auto mark =
                doctor_nodes::missingDoneMark(tool.finishedUsingItemMarkHolder, *tool.node());
            problems.insert(problems.end(), mark.begin(), mark.end());
            return problems;
        })
        .expectsChild(kShownAtTargetChild)
        .expectsNode(DoctorTutorial::kPath);
}

ItemDragScript* TapingItem::drag() const {
    return get<ItemDragScript>();
}

// A tool without a drag component counts as not draggable, so outside tapping both touch handlers
// ignore it instead of failing on a null pointer.
bool TapingItem::dragEnabled() const {
    ItemDragScript* d = drag();
    return d && d->enabled();
}

// An empty list counts as finished, so a tool that drew no targets never reacts to being picked
// up.
bool TapingItem::CheckIfAllItemsAreFinished() const {
    return std::all_of(itemsDone.begin(), itemsDone.end(), [](bool done) { return done; });
}

// --- creation

void TapingItem::onCreate() {
    finishedUsingItemMarkHolder = doctor_nodes::doneMarkOf(finishedUsingItemMarkHolder, *node());
    // This must run before chooseTargets, which empties allTargetItems. A list filled in the scene
    // takes precedence: the search by name happens only when that list is empty.
    if (!indicatorName.empty() && allIndicatorImagesObjectHolders.empty())
        allIndicatorImagesObjectHolders =
            target_draw::partsNamed(allTargetItems, indicatorName, name());
    tapsOnItem = 0;
    canTap = true;
    chooseTargets();
    if (swapItemGraphics)
        tool_steps::showLook(activeItemGraphicsHolder, inactiveItemGraphicsHoler, false, name());
}

// Moves the drawn candidates into targetItems and, in the same step, their indicators and a false
// done flag, so that one index fits all three lists. With candidates A, B, C, D and draws 2 and 2,
// the first takes C and leaves A, B, D, and the second takes D. targetItems is then C, D,
// targetIndices is 2, 2, and A and B are destroyed.
void TapingItem::chooseTargets() {
    // Done before the draw, while this list still holds the indicators of all candidates; the draw
    // moves the chosen ones to indicatorImagesObjects.
    tool_steps::setIndicators(allIndicatorImagesObjectHolders, {}, false, false);
    itemsDone.clear();
    targetIndices = target_draw::draw(
        name(), targetItemsCountMin, targetItemsCountMax, allTargetItems.size(), [this](int j) {
            auto at = static_cast<std::size_t>(j);
            targetItems.push_back(target_draw::takeAt(allTargetItems, at));
            // The list is empty for a tool without indicators. Without this test takeBeside would
            // log a warning at each draw.
            if (!allIndicatorImagesObjectHolders.empty())
                target_draw::takeBeside(allIndicatorImagesObjectHolders, at, indicatorImagesObjects,
                                        name(), "indicator");
            itemsDone.push_back(false);
        });
    // Destroyed nodes go away at the end of the frame: drop them from the
    // list so nothing holds them after that.
    for (Node* n : allTargetItems)
        if (n) n->destroy();
    allTargetItems.clear();
}

// --- touches

void TapingItem::onTouchDown() {
    // On a target a touch is only ever a tap, so this branch returns even when the tap is refused
    // and the pick-up steps below are skipped. TapedCoroutine clears canTap while it works, so a
    // touch during that time is dropped, not queued.
    if (readyForTapping) {
        if (canTap && itemAnimatedWhenOverItem) startRoutine(&TapingItem::TapedCoroutine);
        return;
    }
    if (!dragEnabled() || CheckIfAllItemsAreFinished()) return;
    tool_steps::setIndicators(indicatorImagesObjects, itemsDone, true, true);
    if (thisItemMakesCharacterSad) tool_steps::playPatient("CharacterSad", name());
    // Only the parent of the first target is re-attached, to the parent it already has. That
    // covers all targets as long as they share this holder.
    if (!targetItems.empty() && targetItems[0]) {
        // Re-attaching draws the targets above what was added beside them since.
        Node* holder = targetItems[0]->parent();
        if (holder) holder->setParent(holder->parent(), true);
    }
    if (swapItemGraphics)
        tool_steps::showLook(activeItemGraphicsHolder, inactiveItemGraphicsHoler, true, name());
}

void TapingItem::onTouchUp() {
    // While the tool sits on a target this release belongs to a tap or to the drag that brought it
    // there, so indicators and patient stay as they are.
    if (readyForTapping || !dragEnabled()) return;
    tool_steps::setIndicators(indicatorImagesObjects, itemsDone, false, false);
    if (thisItemMakesCharacterSad) tool_steps::playPatient("CharacterIdle", name());
}

// --- contacts

namespace {
// The engine's text form of a component: its object's name and its kind.
std::string textForm(const Component& c) {
    return c.name() + " (" + c.typeName() + ")";
}
}  // namespace

// Starts the arrival on a target if the prerequisite is done, the tool is being held and the
// touched target is still open. Contacts are judged only when they begin, so one refused here is
// not looked at again: the tool has to leave and touch anew.
void TapingItem::onContactBegin(TriggerArea& other) {
    Log::info("Taping item touches: " + textForm(other));
    // A tool without a prerequisite works as if it were done; otherwise it
    // could never be used.
    if (itemNeedsToBeDoneBeforeThisOne) {
        if (!itemThatNeedToBeDone) {
            Log::warning(name() + ": no prerequisite tool");
        } else if (!itemThatNeedToBeDone->CheckIfAllItemsAreFinished()) {
            // The blinking lasts until onContactEnd switches that animator back to its idle state.
            if (Animator* a = itemThatNeedToBeDone->anim)
                a->switchTo("ItemBlinking");
            else
                Log::warning(itemThatNeedToBeDone->name() + ": no animator");
            return;
        }
    }
    // Sitting on a target the tool is no longer held: a contact with a
    // neighbouring target must not carry it off between taps.
    ItemDragScript* d = drag();
    if (!d || !d->isHoldingItem || readyForTapping) return;
    Node* touched = other.node();
    auto it = std::find(targetItems.begin(), targetItems.end(), touched);
    // The touched area may sit on a child part of the target instead of the target's own node. The
    // area's body then names the target, so the search is repeated with it.
    if (it == targetItems.end() && other.body) {
        touched = other.body;
        it = std::find(targetItems.begin(), targetItems.end(), touched);
    }
    if (it == targetItems.end()) return;
    activeTarget = touched;
    // itemsDone is in the order of targetItems, so the position found there also selects the done
    // flag. A target already done accepts no second visit.
    auto i = static_cast<std::size_t>(it - targetItems.begin());
    if (i < itemsDone.size() && itemsDone[i]) return;
    tool_steps::setIndicators(indicatorImagesObjects, itemsDone, false, false);
    // This tool clears the pause only in toolFinished, so with several targets it does not resume
    // the tutorial between them.
    DoctorTutorial::tutorialPaused = true;
    // The hint appears as the glide starts, before taps are accepted. TapedCoroutine hides it
    // during each tap and shows it again if more taps are needed.
    doctor_nodes::setActive(tappingAnimationHolder, true, name() + " tapping hint");
    startRoutine(GoToPositionAndAnimateCoroutine(touched), "GoToPositionAndAnimateCoroutine");
}

// Ends the blinking that onContactBegin may have started. The state name comes from the
// prerequisite tool itself, since its resting state can differ from this tool's.
void TapingItem::onContactEnd(TriggerArea& /*other*/) {
    if (!itemThatNeedToBeDone) return;
    if (Animator* a = itemThatNeedToBeDone->anim)
        a->switchTo(itemThatNeedToBeDone->idleState());
    else
        Log::warning(itemThatNeedToBeDone->name() + ": no animator");
}

}  // namespace ff
