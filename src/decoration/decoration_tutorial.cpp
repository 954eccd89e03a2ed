/*
 * Leads the player through one press and one drag, with the controls locked around them.
 * DecorationManager calls StartTutorial when its load ends; ButtonClicked then remembers the new
 * fish and schedules FreezeAndDragFish, which stops the fish and plays the dragging animation.
 * During that animation StartAnimateHand and StopAnimateHand start and reset the glide to the
 * bucket. FishDragScript calls EndTutorial when the fish is dropped on the trash can, which sets
 * and saves GlobalVariables::decoTutorialShown. That flag also decides in onStart whether this
 * node stays at all.
 */
#include "decoration/decoration_tutorial.h"

#include "core/global_variables.h"
#include "decoration/shop_item.h"
#include "decoration/tank_contents.h"
#include "mechanics/object_movement_script.h"
#include "platform/animation/animator.h"
#include "platform/base/time.h"
#include "platform/scene/click_binding.h"
#include "platform/scene/engine.h"
#include "platform/ui/button.h"
#include "platform/ui/scroll_view.h"
#include "platform/ui/scrollbar.h"

namespace ff {
namespace {

constexpr float kFreezeDelay = 1.0f;      // seconds after the button press
constexpr float kArrivedDistance = 0.1f;  // world units
void enableScrolling(Scrollbar* bar, Node* contentHolder, bool on) {
    if (bar) bar->setEnabled(on);
    // The scroll view sits two levels above the content holder, so both ancestors are checked
    // before they are used. The scroll bar is handled first and does not depend on them.
    if (!contentHolder || !contentHolder->parent() || !contentHolder->parent()->parent()) return;
    if (auto* view = contentHolder->parent()->parent()->get<ScrollView>()) view->setEnabled(on);
}

// Removes the scene bindings of `button` and its overlay that call `target`.
void dropBindingsTo(const Node* target, Node* button) {
    auto drop = [target](UIEvent& event) {
        std::erase_if(event.bindings,
                      [target](const ClickBinding& c) { return c.target == target; });
    };
    // The overlay gets the same treatment as the button because either may carry a binding; a null
    // button simply makes both entries null.
    for (Node* n : {button, button ? button->child(kOverlayChild) : nullptr}) {
        if (auto* b = n ? n->get<Button>() : nullptr) drop(b->onClick);
        // A button with a price tells the tutorial through its item.
        if (auto* item = n ? n->get<ShopItem>() : nullptr) drop(item->onUse);
    }
}

}  // namespace

void DecorationTutorial::describe(TypeInfo<DecorationTutorial>& t) {
    t.field("mainTank", &DecorationTutorial::mainTank)
        .field("fishContentHolder", &DecorationTutorial::fishContentHolder)
        .field("decoContentHolder", &DecorationTutorial::decoContentHolder)
        .field("fishScrollBar", &DecorationTutorial::fishScrollBar)
        .field("decoScrollBar", &DecorationTutorial::decoScrollBar)
        .field("bucket", &DecorationTutorial::bucket)
        .field("handSpeed", &DecorationTutorial::handSpeed)
        .field("hand", &DecorationTutorial::hand)
        .field("fish", &DecorationTutorial::fish)
        .method("StartTutorial", &DecorationTutorial::StartTutorial)
        .method("ButtonClicked", &DecorationTutorial::ButtonClicked)
        .method("FreezeAndDragFish", &DecorationTutorial::FreezeAndDragFish)
        .method("StartAnimateHand", &DecorationTutorial::StartAnimateHand)
        .method("StopAnimateHand", &DecorationTutorial::StopAnimateHand)
        .method("EndTutorial", &DecorationTutorial::EndTutorial)
        .method("DeactivateButtons", &DecorationTutorial::DeactivateButtons)
        .method("ActivateButtons", &DecorationTutorial::ActivateButtons)
        .routine("AnimateHand", &DecorationTutorial::AnimateHand)
        .expectsChild(kHandChild)
        .expectsDescendant(&DecorationTutorial::fishContentHolder, kFirstButtonOverlay)
        .expectsNode(GlobalVariables::kPath);
    for (const char* path : kFooterButtons) t.expectsNode(path);
}

Node* DecorationTutorial::firstFishButton() const {
    return fishContentHolder ? fishContentHolder->child(kFirstButton) : nullptr;
}

void DecorationTutorial::onStart() {
    if (GlobalVariables::decoTutorialShown) {
        // The first fish button is bound to this object, which goes away now.
        dropBindingsTo(node(), firstFishButton());
        node()->destroy();
    }
    // The hand stays hidden until showHand, so it does not appear while the tank is still being
    // rebuilt.
    hand = node()->child(kHandChild);
    if (hand) hand->setActive(false);
}

void DecorationTutorial::showHand(const char* state) {
    if (hand) hand->setActive(true);
    if (auto* anim = get<Animator>()) anim->play(state);
}

void DecorationTutorial::StartTutorial() {
    DeactivateButtons();
    // Moves this node rather than the hand; the hand is its child and comes along. The glide and
    // the jumps to the fish work the same way.
    if (Node* first = firstFishButton()) node()->setPosition(first->position());
    showHand("HandTapping");
}

void DecorationTutorial::setLocked(bool locked) {
    enableScrolling(fishScrollBar, fishContentHolder, !locked);
    enableScrolling(decoScrollBar, decoContentHolder, !locked);
    setDecorationControls(fishContentHolder, decoContentHolder, !locked);
}

void DecorationTutorial::DeactivateButtons() {
    // Locks everything first and then opens the one button again; in the other order the general
    // lock would close it too.
    setLocked(true);
    Node* first = firstFishButton();
    if (!first) return;
    if (auto* b = first->get<Button>()) b->interactable = true;
    if (Node* overlay = first->child(kOverlayChild)) overlay->setActive(false);
}

void DecorationTutorial::ActivateButtons() {
    setLocked(false);
}

void DecorationTutorial::ButtonClicked() {
    // Presses after the lesson still arrive here while this object lives, since EndTutorial does
    // not remove the binding; they must not lock the button or bring the hand back.
    if (GlobalVariables::decoTutorialShown) return;
    if (Node* first = firstFishButton())
        if (auto* b = first->get<Button>()) b->interactable = false;
    // Child 0 holds the place holders, so child 1 is the first fish. The press must have added its
    // fish before this runs.
    fish = mainTank ? mainTank->child(1) : nullptr;
    if (hand) hand->setActive(false);
    schedule(&DecorationTutorial::FreezeAndDragFish, kFreezeDelay);
}

void DecorationTutorial::FreezeAndDragFish() {
    // Looked up anew, while `fish` keeps the node found at the press. If the player already holds
    // the fish, it hangs under the canvas and child 1 is no longer that fish, but the hand still
    // goes to the right one.
    Node* first = mainTank ? mainTank->child(1) : nullptr;
    if (first)
        if (auto* swim = first->get<ObjectMovementScript>()) swim->setEnabled(false);
    if (fish) node()->setPosition(fish->position());
    showHand("HandTapAndDrag");
}

void DecorationTutorial::StartAnimateHand() {
    startRoutine(&DecorationTutorial::AnimateHand);
}

Routine DecorationTutorial::AnimateHand() {
    // Bucket and goal are read again on every pass, so the hand follows a bucket that moves and
    // stops if the bucket is gone. Being within kArrivedDistance at the start ends the routine
    // without a step.
    while (bucket) {
        Vec3 goal = bucket->position();
        if (glm::distance(node()->position(), goal) <= kArrivedDistance) break;
        co_await nextPhysicsStep();
        // With a handSpeed of 5 and a physics step of 0.02 seconds the hand advances 0.1 world
        // units per step.
        node()->setPosition(
            moveTowards(node()->position(), goal, handSpeed * Time::fixedDeltaTime()));
    }
}

void DecorationTutorial::StopAnimateHand() {
    // The glide has to stop before the jump back to the fish, or its next step would pull the hand
    // away again.
    stopRoutine(&DecorationTutorial::AnimateHand);
    if (fish) node()->setPosition(fish->position());
}

void DecorationTutorial::EndTutorial() {
    stopAllRoutines();
    // A fish trashed within a second of the press would otherwise bring the hand back.
    cancelScheduled();
    // Set before saveNow so that the save includes it. From here on, trashed fish are uncounted
    // and returned fish swim again.
    GlobalVariables::decoTutorialShown = true;
    GlobalVariables::saveNow();
    ActivateButtons();
    if (hand) hand->setActive(false);
    // The fish goes away with this frame; the hand's animation events must
    // not point at it afterwards.
    fish = nullptr;
}

}  // namespace ff
