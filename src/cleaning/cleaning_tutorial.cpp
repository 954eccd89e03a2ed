/*
 * Shows a hint hand when the screen has been left alone for a while. A press stops both routines
 * and hides the hand, and a release starts the wait anew. ShowHand moves this node over the object
 * to pick up and remembers it in currentObject; AnimateHand slides the node toward the target, and
 * StopAnimateHand puts it back on that object. Other components steer the hint through SetTarget
 * and decosMode.
 */
#include "cleaning/cleaning_tutorial.h"

#include <string>

#include "cleaning/cleaning_manager.h"
#include "cleaning/decos_script.h"
#include "mechanics/hand_glide.h"
#include "platform/animation/animator.h"
#include "platform/base/input.h"
#include "platform/base/log.h"

namespace ff {

namespace {

constexpr float kPlaceDelay = 2.5f;  // seconds from the start of the wait to placing the hand
// Together with the first delay, the hand appears 3 s after a release.
constexpr float kShowDelay = 0.5f;   // seconds from placing to showing it
constexpr std::size_t kFirstDecoPlace = 1;
constexpr std::size_t kLastDecoPlace = 5;
constexpr int kIndicatorCount = 3;  // numbers 0 to 2 have a marker

}  // namespace

void CleaningTutorial::describe(TypeInfo<CleaningTutorial>& t) {
    t.field("playerObjects", &CleaningTutorial::playerObjects)
        .field("bucket", &CleaningTutorial::bucket)
        .field("targets", &CleaningTutorial::targets)
        .field("insideTank", &CleaningTutorial::insideTank)
        .field("decosMode", &CleaningTutorial::decosMode)
        .field("indicators", &CleaningTutorial::indicators)
        .field("cleaningManager", &CleaningTutorial::cleaningManager)
        .method("SetTarget", &CleaningTutorial::SetTarget)
        .method("StartShowHand", &CleaningTutorial::StartShowHand)
        .method("StopShowHand", &CleaningTutorial::StopShowHand)
        .method("StartAnimateHand", &CleaningTutorial::StartAnimateHand)
        .method("StopAnimateHand", &CleaningTutorial::StopAnimateHand)
        .routine("ShowHand", &CleaningTutorial::ShowHand)
        .routine("AnimateHand", &CleaningTutorial::AnimateHand);
}

void CleaningTutorial::onStart() {
    hand = node()->child(std::size_t{0});
    if (!hand) {
        Log::warning("CleaningTutorial: no hand under " + node()->path());
        return;
    }
    hand->setActive(false);
    startRoutine(&CleaningTutorial::ShowHand);
}

void CleaningTutorial::onFrame() {
    // The press is handled before the release, so if both fall in one frame a fresh wait is still
    // left running.
    if (Input::getMouseButtonDown(0)) {
        StopShowHand();
        StopAnimateHand();
    }
    if (Input::getMouseButtonUp(0)) StartShowHand();
}

void CleaningTutorial::SetTarget(int i) {
    // The range is checked before anything changes, so a bad number leaves the old target and
    // marker in place.
    if (i < 0 || static_cast<std::size_t>(i) >= targets.size()) {
        Log::warning("CleaningTutorial: no target " + std::to_string(i));
        return;
    }
    target = targets[static_cast<std::size_t>(i)];
    // Numbers 0 to 2 merely choose the marker; ShowHand lights it later. From 3 on the old marker
    // is put out and forgotten, so ShowHand has none to light.
    if (i < kIndicatorCount) {
        if (static_cast<std::size_t>(i) < indicators.size())
            indicator = indicators[static_cast<std::size_t>(i)];
        else
            Log::warning("CleaningTutorial: no indicator " + std::to_string(i));
        return;
    }
    if (indicator) indicator->setActive(false);
    indicator = nullptr;
}

void CleaningTutorial::StartShowHand() {
    startRoutine(&CleaningTutorial::ShowHand);
}

void CleaningTutorial::StopShowHand() {
    if (indicator) indicator->setActive(false);
    // Stopping works at any point of ShowHand: during a wait the hand never appears, and after it
    // the lines around this one undo what was shown.
    stopRoutine(&CleaningTutorial::ShowHand);
    playState("New State");
    if (hand) hand->setActive(false);
}

void CleaningTutorial::StartAnimateHand() {
    startRoutine(&CleaningTutorial::AnimateHand);
}

void CleaningTutorial::StopAnimateHand() {
    stopRoutine(&CleaningTutorial::AnimateHand);
    // Undoes a partly finished slide. Before the first hint there is no current object, and the
    // node stays where it is.
    if (currentObject) node()->setPosition(currentObject->position());
}

Routine CleaningTutorial::ShowHand() {
    co_await wait(kPlaceDelay);
    // The object is picked after the wait rather than at its start, so a tool that arrived in the
    // meantime is the one pointed at.
    pointAtNextObject();
    co_await wait(kShowDelay);
    if (hand) hand->setActive(true);
    if (indicator) indicator->setActive(true);
    playState("HandTapAndDrag");
}

Routine CleaningTutorial::AnimateHand() {
    if (!target) {
        Log::warning("CleaningTutorial: slide without a target");
        return {};
    }
    // This is a plain function that hands on the slide's own routine, which is why the early exit
    // returns an empty one instead of using co_return.
    return hand_glide::slide(*node(), target, distance);
}

void CleaningTutorial::pointAtNextObject() {
    if (!decosMode) {
        // The loop runs on after a hit, so a later active tool overrides an earlier one. With none
        // active, the node and currentObject stay unchanged.
        for (Node* object : playerObjects) {
            if (!object || !object->activeInHierarchy()) continue;
            currentObject = object;
            node()->setPosition(object->position());
        }
        return;
    }
    // decosOut turns false once the last decoration is in the bucket; from then on they are to be
    // fetched from there.
    if (!DecosScript::decosOut) {
        currentObject = bucket;
        if (bucket) node()->setPosition(bucket->position());
        return;
    }
    if (!insideTank) return;
    // Takes the first place that still holds a child named "Deco". A decoration carried off has
    // another parent, so once place 1 is empty the hand moves on to place 2.
    for (std::size_t place = kFirstDecoPlace; place <= kLastDecoPlace; ++place) {
        Node* holder = insideTank->child(place);
        Node* deco = holder ? holder->child("Deco") : nullptr;
        if (!deco) continue;
        currentObject = deco;
        node()->setPosition(deco->position());
        return;
    }
}

void CleaningTutorial::playState(const char* state) {
    if (auto* animator = get<Animator>())
        animator->play(state);
    else
        Log::warning("CleaningTutorial: no animator on " + node()->path());
}

}  // namespace ff
