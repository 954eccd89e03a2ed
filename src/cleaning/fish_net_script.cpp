/*
 * Moves the fish one at a time with a net the player drags, first from the tank to the help tank,
 * then back. Contacts drive it: fishesOut picks the handler, which changes the net's flags and
 * position at once and starts a routine that hands the fish over a moment later. fishCounter
 * counts the deliveries of the current use and, in the second one, also picks the next fish from
 * the manager's list. When it reaches the list's size, leave() ends the dragging and schedules
 * SetNextScreen, which prepares the second use or pays the reward.
 */
#include "cleaning/fish_net_script.h"

#include <string>

#include "cleaning/cleaning_finale.h"
#include "cleaning/cleaning_manager.h"
#include "cleaning/cleaning_tutorial.h"
#include "cleaning/tool_drag.h"
#include "cleaning/tool_part.h"
#include "core/global_variables.h"
#include "mechanics/object_movement_script.h"
#include "platform/animation/animator.h"
#include "platform/base/log.h"
#include "platform/base/screen.h"
#include "platform/base/time.h"
#include "platform/scene/engine.h"
#include "platform/triggers/trigger_area.h"
#include "platform/ui/canvas.h"
#include "platform/ui/touch_receiver.h"
#include "shell/menu_manager.h"

namespace ff {

namespace {

constexpr float kFishBorderOffset = 90;  // tank units inside the rectangle

// Sorting orders: the net over the tank's glass, inside the tank, and a fish
// in the net or swimming.
constexpr int kNetOrder = 6;
// Higher orders are drawn over lower ones, so inside the tank the net at -1 still covers the
// swimming fish at -2.
constexpr int kNetInTankOrder = -1;
constexpr int kFishInNetOrder = 2;
constexpr int kFishSwimmingOrder = -2;

// Local positions, in canvas units.
const Vec3 kFishInBag{-165, -65, 0};
const Vec3 kNetDeliveringFish{-170, -33, 0};  // under the first parent, over the help tank
const Vec3 kNetTakingFish{0, 160, 0};         // under the help tank

// Seconds.
constexpr float kCatchDelay = 0.3f;
constexpr float kTakeOutDelay = 0.4f;
constexpr float kReleaseDelay = 0.6f;
// Both leave delays are longer than kReleaseDelay: the last fish is let go 0.6 seconds after the
// contact, before SetNextScreen switches the net off at 1.0 or 0.8 seconds.
constexpr float kLeaveAfterFishOut = 1.0f;
constexpr float kLeaveAfterFishIn = 0.8f;

// The hand tutorial's targets: where the net goes next.
constexpr int kTargetTank = 0;
constexpr int kTargetHelpTank = 1;

// Returns false if the node has no canvas. The net logs that, while for a fish the result is
// ignored.
bool setSortingOrder(Node& n, int order) {
    auto* canvas = n.get<Canvas>();
    if (canvas) canvas->sortingOrder = order;
    return canvas != nullptr;
}

void enableArea(TriggerArea* area, bool on, const char* field) {
    if (area)
        area->setEnabled(on);
    else
        Log::warning(std::string("FishNetScript: ") + field + " is not set");
}

// Deleted, or going at the end of this frame.
bool gone(const NodeRef& n) {
    return !n || n->destroyed();
}

}  // namespace

void FishNetScript::describe(TypeInfo<FishNetScript>& t) {
    t.field("isHoldingItem", &FishNetScript::isHoldingItem)
        .field("insideTankCollider2D", &FishNetScript::insideTankCollider2D)
        .field("helpTankCollider2D", &FishNetScript::helpTankCollider2D)
        .field("tutorial", &FishNetScript::tutorial)
        .field("finale", &FishNetScript::finale)
        .field("borderMarkers", &FishNetScript::borderMarkers)
        .field("draggingSpeed", &FishNetScript::draggingSpeed)
        .field("offsetVector", &FishNetScript::offsetVector)
        .field("isAnimating", &FishNetScript::isAnimating)
        .field("topMarker", &FishNetScript::topMarker)
        .method("GetTheFish", &FishNetScript::GetTheFish)
        .method("ReleaseTheFish", &FishNetScript::ReleaseTheFish)
        .method("SetNextScreen", &FishNetScript::SetNextScreen)
        .expectsDescendant(kToolPart)
        .expectsNode(CleaningManager::kPath)
        .expectsNode(CleaningManager::kBigBucketPath)
        .expectsNode(MenuManager::kPath);
}

void FishNetScript::onCreate() {
    cleaningManager = CleaningManager::ofScene();
    if (!cleaningManager) Log::warning("FishNetScript: no CleaningManager in the scene");
    firstParent = node()->parent();
    fishCounter = 0;
    netInsideTank = false;
    fishInsideNet = false;
    fishesOut = true;
    setTutorialTarget(kTargetTank);
    Node* holder = node()->child(std::size_t{0});
    anim = holder ? holder->get<Animator>() : nullptr;
    if (!anim) Log::warning("FishNetScript: no animator on the first child of " + node()->path());
    // The limits work only as a pair: one unset marker leaves this false, and keepInsideTank()
    // then does nothing.
    bordersKnown = true;
    for (std::size_t i = 0; i < borderMarkers.size(); ++i) {
        if (!borderMarkers[i]) {
            Log::warning("FishNetScript: border marker " + std::to_string(i) + " is not set");
            bordersKnown = false;
            continue;
        }
        // Converted once, at creation, so a marker or camera that moves later does not shift the
        // limits.
        borderMarkersScreenPoint[i] = Camera::worldToScreen(borderMarkers[i]->position());
    }
}

// leave() switches the touch receiver off; this switches it on again when the net comes back for
// its second use.
void FishNetScript::onEnable() {
    enableTouch(true);
}

void FishNetScript::onFrame() {
    if (!isHoldingItem || isAnimating) return;
    screenPoint = tool_drag::touchPoint(offsetVector);
    // The target is limited before the net follows it, so the net glides along the border instead
    // of being pulled back after crossing it.
    if (insideTank()) keepInsideTank();
    tool_drag::follow(*node(), screenPoint, topMarker, draggingSpeed * Time::deltaTime());
}

// Limits the drag target on the left, right and bottom. There is no upper limit here; topMarker is
// handed to follow() for that.
void FishNetScript::keepInsideTank() {
    if (!bordersKnown) return;
    const Vec3& low = borderMarkersScreenPoint[0];
    const Vec3& high = borderMarkersScreenPoint[1];
    if (screenPoint.x <= low.x) screenPoint.x = low.x;
    if (screenPoint.x >= high.x) screenPoint.x = high.x;
    if (screenPoint.y <= low.y) screenPoint.y = low.y;
}

void FishNetScript::onTouchDown() {
    isHoldingItem = true;
}

void FishNetScript::onTouchUp() {
    releaseTouch();
}

void FishNetScript::onPause(bool /*paused*/) {
    releaseTouch();
}

// Outside the tank the net simply stays where it was dropped. Inside, it goes back to its first
// parent and the spawn position, and the tank's area is switched on again so that the next entry
// is reported. The parent is set first because the position is local to it.
void FishNetScript::releaseTouch() {
    isHoldingItem = false;
    if (!insideTank()) return;
    node()->setParent(firstParent);
    if (cleaningManager) node()->setLocalPosition(cleaningManager->itemSpawnPosition);
    fireTrigger("Idle");
    setNetSortingOrder(kNetOrder);
    netInsideTank = false;
    enableArea(insideTankCollider2D, true, "insideTankCollider2D");
}

void FishNetScript::onContactBegin(TriggerArea& other) {
    if (fishesOut)
        contactFishOut(*other.node());
    else
        contactFishIn(*other.node());
}

void FishNetScript::contactFishOut(Node& other) {
    if (other.name() == "ColliderHolder" && !fishInsideNet) {
        // From here insideTank() can hold, as it checks the name of the net's parent. That turns
        // on the border limits and the return to the spawn position on release.
        node()->setParent(other.parent());
        netInsideTank = true;
        node()->setAsLastSibling();
        setNetSortingOrder(kNetInTankOrder);
        fireTrigger("NetInside");
        enableArea(insideTankCollider2D, false, "insideTankCollider2D");
    }
    // Clearing netInsideTank at once makes the net ignore other fish it touches during the 0.3
    // seconds before GetTheFish runs, so one dip catches one fish.
    if (netInsideTank && other.compareTag("Fish")) {
        fishInsideNet = true;
        fireTrigger("CatchingFish");
        startRoutine(GetTheFishWithDelay(&other, kCatchDelay), "GetTheFishWithDelay");
        netInsideTank = false;
        setTutorialTarget(kTargetHelpTank);
    }
    if (other.name() != "HelpTank") return;
    if (fishInsideNet) {
        // The catch hands the fish over a moment later; until the first one
        // has, there is nothing to let go of.
        if (!currentFish) return;
        // The drag has to end before the net is placed, or the next onFrame would pull it back
        // towards the finger. The player must press again to go on.
        isHoldingItem = false;
        node()->setLocalPosition(kNetDeliveringFish);
        fireTrigger("ReleasingFish");
        startRoutine(ReleaseTheFishWithDelay(&other, kReleaseDelay), "ReleaseTheFishWithDelay");
        fishInsideNet = false;
        ++fishCounter;
        enableArea(insideTankCollider2D, true, "insideTankCollider2D");
        setTutorialTarget(kTargetTank);
    }
    // Reached on a help tank contact with or without a delivery. With two fish in the list, the
    // first delivery makes the counter 1 and play goes on; the second makes it 2 and the net
    // leaves.
    if (!allFishMoved()) return;
    Node* bucket = Engine::current().find(CleaningManager::kBigBucketPath);
    if (auto* bucketAnim = bucket ? bucket->get<Animator>() : nullptr)
        bucketAnim->play("BucketArrive");
    else
        Log::warning(std::string("FishNetScript: no animator at ") +
                     CleaningManager::kBigBucketPath);
    leave(kLeaveAfterFishOut);
}

void FishNetScript::contactFishIn(Node& other) {
    if (other.name() == "HelpTank") {
        // Every fish is back: a late touch of the help tank has none to take.
        if (!cleaningManager || allFishMoved()) return;
        isHoldingItem = false;
        fishInsideNet = true;
        node()->setParent(&other);
        node()->setLocalPosition(kNetTakingFish);
        setNetSortingOrder(kNetInTankOrder);
        if (anim) anim->play("CatchingFish");
        // The allFishMoved() check above keeps this index in range. With three fish the counter
        // takes 0, 1 and 2 here, and at 3 the handler has already returned.
        Node* fish = cleaningManager->fishes[static_cast<std::size_t>(fishCounter)];
        startRoutine(GetTheFishWithDelay(fish, kTakeOutDelay), "GetTheFishWithDelay");
        enableArea(helpTankCollider2D, false, "helpTankCollider2D");
        setTutorialTarget(kTargetTank);
    }
    if (other.name() != "ColliderHolder") return;
    // Unlike in the first use, the net is not moved under the tank here: it lets the fish go from
    // outside, and the help tank's area comes back on for the next one.
    if (fishInsideNet) {
        fireTrigger("ReleasingFish");
        startRoutine(ReleaseTheFishWithDelay(other.parent(), kReleaseDelay),
                     "ReleaseTheFishWithDelay");
        fishInsideNet = false;
        ++fishCounter;
        enableArea(helpTankCollider2D, true, "helpTankCollider2D");
        setTutorialTarget(kTargetHelpTank);
    }
    if (allFishMoved()) leave(kLeaveAfterFishIn);
}

// Without a manager this stays false, so the net never leaves. An empty list counts as moved from
// the start.
bool FishNetScript::allFishMoved() const {
    return cleaningManager &&
           static_cast<std::size_t>(fishCounter) >= cleaningManager->fishes.size();
}

void FishNetScript::leave(float nextScreenDelay) {
    isHoldingItem = false;
    enableTouch(false);
    // Drops a call still waiting from an earlier contact, so that touching the tank again while
    // leaving restarts the delay instead of running SetNextScreen twice.
    cancelScheduled();
    setNetAway(true);
    schedule(&FishNetScript::SetNextScreen, nextScreenDelay);
}

// The reference is taken by value so that it lives in the coroutine across the wait, and is
// checked only afterwards because the node may be deleted in the meantime.
Routine FishNetScript::GetTheFishWithDelay(NodeRef fish, float delay) {
    co_await wait(delay);
    GetTheFish(gone(fish) ? nullptr : fish.get());
}

Routine FishNetScript::ReleaseTheFishWithDelay(NodeRef tank, float delay) {
    co_await wait(delay);
    ReleaseTheFish(gone(tank) ? nullptr : tank.get());
}

void FishNetScript::GetTheFish(Node* fish) {
    if (!fish || fish->destroyed()) {
        Log::warning("FishNetScript: no fish to put into the net");
        return;
    }
    currentFish = fish;
    // Its own movement is stopped first, otherwise the fish would keep swimming while it hangs in
    // the bag.
    if (auto* movement = fish->get<ObjectMovementScript>()) movement->setEnabled(false);
    if (Node* b = bag()) {
        fish->setParent(b);
        fish->setLocalPosition(kFishInBag);
        fish->setLocalEulerAngles({0, 0, 0});
    } else {
        Log::warning("FishNetScript: no bag below " + node()->path());
    }
    setNetSortingOrder(kNetOrder);
    setSortingOrder(*fish, kFishInNetOrder);
    // Takes the net out of the tank in the first use and out of the help tank in the second, so a
    // later release leaves it where it is dropped.
    node()->setParent(firstParent);
}

void FishNetScript::ReleaseTheFish(Node* tank) {
    if (!tank || tank->destroyed()) {
        Log::warning("FishNetScript: no tank to let the fish go in");
        return;
    }
    if (gone(currentFish)) {
        Log::warning("FishNetScript: no fish in the net to let go");
        return;
    }
    Node& fish = *currentFish;
    fish.setParent(tank);
    fish.setLocalPosition({0, 0, 0});
    fish.setLocalEulerAngles({0, 0, 0});
    // The horizontal direction is used directly as the x scale: 1 keeps the picture as it is, -1
    // mirrors it, and any other size would also stretch or shrink it.
    if (auto* movement = fish.get<ObjectMovementScript>()) {
        movement->setEnabled(true);
        // Its picture faces the way it swims.
        fish.setLocalScale({movement->translationVector.x, 1, 1});
        movement->SetParentAsBorder(kFishBorderOffset);
    } else {
        Log::warning("FishNetScript: " + fish.path() + " has no ObjectMovementScript");
    }
    setSortingOrder(fish, kFishSwimmingOrder);
}

// Runs once at the end of each use. The counter must be back at 0 for the second use, which starts
// again with the first fish of the list.
void FishNetScript::SetNextScreen() {
    fishCounter = 0;
    if (cleaningManager) cleaningManager->activateNextScreen();
    if (fishesOut) {
        // The same component serves both uses; from now on contacts go to contactFishIn().
        fishesOut = false;
    } else {
        Log::info("Game Over");
        GlobalVariables::addCoins(GlobalVariables::coinsRewardCleaning, "tank cleaned");
        // Kept at once, as bought items and free coins are: a kill now keeps it.
        GlobalVariables::saveNow();
        if (MenuManager* menu = MenuManager::ofScene())
            menu->ShowPopUpMessage(MenuManager::kCoinAwardTitle,
                                   MenuManager::coinAwardText(GlobalVariables::coinsRewardCleaning,
                                                              GlobalVariables::coins));
        else
            Log::warning("FishNetScript: no MenuManager on Canvas");
        if (tutorial) tutorial->node()->setActive(false);
        if (finale) finale->Celebrate();
    }
    // Clears the flag leave() set, while the node is still active, so that the net does not start
    // its next use as leaving.
    setNetAway(false);
    node()->setActive(false);
}

bool FishNetScript::insideTank() const {
    Node* parent = node()->parent();
    return parent && parent->name() == "InsideTank";
}

Node* FishNetScript::bag() const {
    return toolPart(*node());
}

void FishNetScript::setNetSortingOrder(int order) {
    if (!setSortingOrder(*node(), order))
        Log::warning("FishNetScript: no canvas on " + node()->path());
}

void FishNetScript::fireTrigger(const char* trigger) {
    if (anim) anim->setTrigger(trigger);
}

void FishNetScript::setNetAway(bool away) {
    if (anim) anim->setBool("NetAway", away);
}

void FishNetScript::setTutorialTarget(int i) {
    if (tutorial)
        tutorial->SetTarget(i);
    else
        Log::warning("FishNetScript: tutorial is not set");
}

void FishNetScript::enableTouch(bool on) {
    if (auto* receiver = get<TouchReceiver>())
        receiver->setEnabled(on);
    else
        Log::warning("FishNetScript: no touch receiver on " + node()->path());
}

}  // namespace ff
