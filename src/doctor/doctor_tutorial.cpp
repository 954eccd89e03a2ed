/*
 * Shows an idle child what to do next by moving this node, with its hand, onto a tool. Releasing a
 * touch starts ShowHand, which waits, picks a panel's gesture or the next unfinished tool, places
 * the node, and then shows the hand with a tap or drag animation. AnimateHand glides the node to
 * glideTarget_, which ShowHand sets together with currentObject. A new touch cancels both the wait
 * and the glide.
 */
#include "doctor/doctor_tutorial.h"

#include <string>

#include "doctor/click_item.h"
#include "doctor/hold_item_over_item.h"
#include "doctor/level_manager.h"
#include "doctor/panel_hint.h"
#include "doctor/taping_item.h"
#include "mechanics/hand_glide.h"
#include "platform/animation/animator.h"
#include "platform/base/input.h"
#include "platform/base/log.h"

namespace ff {

namespace {

constexpr float kIdleDelay = 3.2f;  // seconds without a touch before the hand moves
constexpr float kShowDelay = 0.5f;  // seconds from moving the hand to showing it

const char* yesNo(bool value) {
    return value ? "True" : "False";
}

// A tool the child taps rather than drags: the wrapped present before its
// mini-game, the hammer once it sits on the fin.
bool tappedNow(const Node& tool) {
    // A ClickItem settles the answer by itself; a TapingItem is looked at only on nodes without
    // one.
    if (const auto* present = tool.get<ClickItem>()) return !present->miniGameCompleted;
    if (const auto* hammer = tool.get<TapingItem>()) return hammer->readyForTapping;
    return false;
}

}  // namespace

void DoctorTutorial::describe(TypeInfo<DoctorTutorial>& t) {
    t.field("itemsHolder", &DoctorTutorial::itemsHolder)
        .field("target", &DoctorTutorial::target)
        .field("currentObject", &DoctorTutorial::currentObject)
        .field("hand", &DoctorTutorial::hand)
        .expectsChild(kHandChild)
        .field("distance", &DoctorTutorial::distance)
        .field("go", &DoctorTutorial::go)
        .method("StartTutorial", &DoctorTutorial::StartTutorial)
        .method("StartShowHand", &DoctorTutorial::StartShowHand)
        .method("StopShowHand", &DoctorTutorial::StopShowHand)
        .method("StartAnimateHand", &DoctorTutorial::StartAnimateHand)
        .method("StopAnimateHand", &DoctorTutorial::StopAnimateHand)
        .method("UnpauseTutorial", &DoctorTutorial::UnpauseTutorial)
        .routine("ShowHand", &DoctorTutorial::ShowHand)
        .routine("AnimateHand", &DoctorTutorial::AnimateHand);
}

void DoctorTutorial::onStart() {
    // Gives the glide a destination before ShowHand has chosen one.
    glideTarget_ = target;
    hand = node()->child(kHandChild);
    if (hand)
        hand->setActive(false);
    else
        Log::warning("DoctorTutorial: no hand under " + node()->path());
}

void DoctorTutorial::onFrame() {
    if (Input::getMouseButtonDown(0)) {
        // StopShowHand goes first because it hides the hand: StopAnimateHand returns early while
        // the hand is active, and would not end the demonstration.
        StopShowHand();
        StopAnimateHand();
    }
    if (Input::getMouseButtonUp(0)) StartShowHand();
}

void DoctorTutorial::StartTutorial() {
    StartShowHand();
}

// One wait at a time: choosing a patient starts it in the same frame as the
// release does, and two would show the hand twice.
void DoctorTutorial::StartShowHand() {
    stopRoutine(&DoctorTutorial::ShowHand);
    startRoutine(&DoctorTutorial::ShowHand);
}

void DoctorTutorial::StopShowHand() {
    stopRoutine(&DoctorTutorial::ShowHand);
    playState("New State");
    if (hand) hand->setActive(false);
}

void DoctorTutorial::StartAnimateHand() {
    demonstrating_ = true;
    startRoutine(&DoctorTutorial::AnimateHand);
}

// The demonstration's timeline puts the hand back at the end of every pass,
// and every touch asks it to stop: only the stop that hides a hand showing
// the way is logged, once.
void DoctorTutorial::StopAnimateHand() {
    stopRoutine(&DoctorTutorial::AnimateHand);
    if (!demonstrating_ || !currentObject) return;
    // The glide moves this node, so it goes back onto the tool for the next pass.
    node()->setPosition(currentObject->position());
    if (hand && hand->activeSelf()) return;  // it goes round again
    demonstrating_ = false;
    Log::info("Position set to: " + currentObject->name());
}

void DoctorTutorial::UnpauseTutorial() {
    tutorialPaused = false;
}

Routine DoctorTutorial::ShowHand() {
    while (tutorialPaused && !openPanelHint()) co_await nextFrame();
    co_await wait(kIdleDelay);
    bool tap = false;
    // Looked up again after the wait, since a panel may have opened or closed during it.
    if (const PanelHint* hint = openPanelHint()) {
        if (!pointAtGesture(*hint, tap)) co_return;
    } else {
        // A pause set during the wait ends this attempt; the next release of a touch starts
        // another.
        if (tutorialPaused) co_return;
        pointAtNextTool();
        // An earlier panel gesture may have left its own target here.
        glideTarget_ = target;
        tap = currentObject && tappedNow(*currentObject);
    }
    // The node has already moved; the hand appears 3.2 + 0.5 = 3.7 seconds after the idle wait
    // began.
    co_await wait(kShowDelay);
    if (hand) hand->setActive(true);
    playState(tap ? "HandTap" : "HandTapAndDrag");
}

Routine DoctorTutorial::AnimateHand() {
    if (!glideTarget_) {
        Log::warning("DoctorTutorial: glide without a target");
        // This method is not a coroutine itself, so it can return an empty Routine here and pass
        // on slide's own below.
        return {};
    }
    return hand_glide::slide(*node(), glideTarget_, distance);
}

const PanelHint* DoctorTutorial::openPanelHint() const {
    LevelManager* lm = LevelManager::levelManager;
    if (!lm) return nullptr;
    // Goes from the last panel backwards. The first active one decides, so if it has no PanelHint
    // the result is nullptr even when an active panel before it has one.
    for (auto it = lm->panels.rbegin(); it != lm->panels.rend(); ++it)
        if (*it && (*it)->activeInHierarchy()) return (*it)->get<PanelHint>();
    return nullptr;
}

bool DoctorTutorial::pointAtGesture(const PanelHint& hint, bool& tap) {
    int k = hint.nextGesture();
    // Leaves currentObject, glideTarget_ and tap as they were; ShowHand then ends without showing
    // the hand.
    if (k < 0) return false;
    // The same index serves `from` and `to`, so the two lists must match entry for entry.
    currentObject = hint.from[static_cast<std::size_t>(k)];
    glideTarget_ = hint.to[static_cast<std::size_t>(k)];
    tap = hint.tap;
    node()->setPosition(currentObject->position());
    return true;
}

void DoctorTutorial::pointAtNextTool() {
    if (!itemsHolder) {
        Log::warning("DoctorTutorial: no itemsHolder");
        return;
    }
    for (const auto& child : itemsHolder->children()) {
        go = child.get();
        if (!go->activeInHierarchy()) continue;
        auto* holding = go->get<HoldItemOverItem>();
        auto* tapping = go->get<TapingItem>();
        // The first active tool with unfinished items wins, in the holder's order. A node with
        // both scripts can still be chosen for its tapping after its holding is done.
        if (holding && !holding->CheckIfAllItemsAreFinished())
            currentObject = holdingToolToShow(*holding);
        else if (tapping && !tapping->CheckIfAllItemsAreFinished())
            currentObject = go;
        else
            continue;
        node()->setPosition(currentObject->position());
        return;
    }
}

// The tool itself, or the one that must be finished before it.
Node* DoctorTutorial::holdingToolToShow(const HoldItemOverItem& tool) const {
    const std::string& name = tool.name();
    Log::info(name + " Has holding script needs another item? " +
              yesNo(tool.itemNeedsToBeDoneBeforeThisOne));
    if (!tool.itemNeedsToBeDoneBeforeThisOne) return tool.node();
    const HoldItemOverItem* needed = tool.itemThatNeedToBeDone;
    if (!needed) {
        Log::warning(name + ": no tool to finish first");
        return tool.node();
    }
    bool neededDone = needed->CheckIfAllItemsAreFinished();
    Log::info(name + " Has holding script another item completed? " + yesNo(neededDone));
    // Looks one step back only: a tool that the needed one itself waits for is not considered.
    return neededDone ? tool.node() : needed->node();
}

void DoctorTutorial::playState(const char* state) {
    if (auto* animator = get<Animator>())
        animator->play(state);
    else
        Log::warning("DoctorTutorial: no animator on " + node()->path());
}

}  // namespace ff
