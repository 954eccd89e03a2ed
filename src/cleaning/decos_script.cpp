/*
 * Carries one decoration between its place in the tank and the bucket. A touch hangs it under the
 * canvas and onFrame lets it follow the finger; contact with the current destination settles it
 * through arrive, while dropBack sends it home. In both cases onFrame then glides it to
 * startPosition. The decorations share decosOut, which tells the way they are going, and
 * CleaningManager::numOfDecos; the arrival that brings the count to 0 ends the screen.
 */
#include "cleaning/decos_script.h"

#include "cleaning/cleaning_manager.h"
#include "cleaning/cleaning_tutorial.h"
#include "cleaning/tool_drag.h"
#include "mechanics/glide_home.h"
#include "platform/animation/animator.h"
#include "platform/base/log.h"
#include "platform/base/time.h"
#include "platform/scene/engine.h"
#include "platform/triggers/trigger_area.h"
#include "platform/ui/canvas.h"
#include "platform/ui/image.h"
#include "platform/ui/ui_group.h"
#include "shell/menu_manager.h"
#include "shell/sound_manager.h"

namespace ff {
namespace {

const SoundName kDrop{"Drop"};
const SoundName kPickUp{"PickUp"};

}  // namespace

namespace {

constexpr int kCarriedSortingOrder = 5;  // over the tank and the bucket
constexpr float kOutScreenDelay = 1.7f;  // seconds from the last arrival to the next screen
constexpr float kInScreenDelay = 1.8f;
// Numbers for CleaningTutorial::SetTarget; both are below 3, so each comes with a marker.
constexpr int kTargetAfterOut = 0;  // the hand's next destinations
constexpr int kTargetAfterIn = 2;
const Vec3 kTankScale{1, 1, 1};

}  // namespace

void DecosScript::describe(TypeInfo<DecosScript>& t) {
    t.field("draggingSpeed", &DecosScript::draggingSpeed)
        .field("isHoldingItem", &DecosScript::isHoldingItem)
        .field("offsetVector", &DecosScript::offsetVector)
        .field("scaleVector", &DecosScript::scaleVector)
        .field("posInBucket", &DecosScript::posInBucket)
        .field("posInsideTank", &DecosScript::posInsideTank)
        .field("topMarker", &DecosScript::topMarker)
        .method("DecoIsDragged", &DecosScript::DecoIsDragged)
        .method("SetNextScreen", &DecosScript::SetNextScreen)
        .expectsNode(CleaningManager::kPath)
        .expectsNode(CleaningTutorial::kPath)
        .expectsNode(MenuManager::kPath)
        .expectsNode(CleaningManager::kBigBucketPath);
}

void DecosScript::onCreate() {
    if (auto* canvas = get<Canvas>()) firstSortingOrder = canvas->sortingOrder;
    // The node's own image is the carried look and its children are the look in the tank, so the
    // image starts switched off.
    if (auto* image = get<Image>()) image->setEnabled(false);
    if (!posInBucket) Log::warning("DecosScript: no posInBucket on " + node()->path());
    if (!posInsideTank) Log::warning("DecosScript: no posInsideTank on " + node()->path());
    firstParent = node()->parent();
    // Local to the current parent, so the value is right only together with firstParent; arrive
    // replaces it when the parent changes.
    startPosition = node()->localPosition();
    returningToStartPosition = false;
    // Shared by the decorations and not tied to one scene's lifetime, so it is set again here in
    // case an earlier round ended with false.
    decosOut = true;
}

// At the first run rather than at creation: nodes later in the scene are
// not active yet while the scene's creations run.
void DecosScript::onStart() {
    cleaningManager = CleaningManager::ofScene();
    if (!cleaningManager) Log::warning("DecosScript: no CleaningManager for " + node()->path());
    Node* hand = Engine::current().find(CleaningTutorial::kPath);
    tutorial = hand ? hand->get<CleaningTutorial>() : nullptr;
    if (!tutorial) Log::warning("DecosScript: no Canvas/CleaningTutorial for " + node()->path());
}

// Swaps the two looks: carried, the children are hidden and the image is drawn at order 5;
// otherwise the children return with the order read at creation. A decoration in the bucket keeps
// the carried look.
void DecosScript::DecoIsDragged(bool dragged) {
    if (dragged) {
        for (const auto& child : node()->children()) child->setActive(false);
        if (auto* image = get<Image>()) image->setEnabled(true);
        setSortingOrder(kCarriedSortingOrder);
        return;
    }
    setSortingOrder(firstSortingOrder);
    if (auto* image = get<Image>()) image->setEnabled(false);
    for (const auto& child : node()->children()) child->setActive(true);
}

void DecosScript::SetNextScreen() {
    if (!cleaningManager) return;
    // The last arrival left numOfDecos at 0. Refilling it here lets the way back in count down
    // from the full number again.
    cleaningManager->ResetCounters();
    cleaningManager->activateNextScreen();
}

void DecosScript::onTouchDown() {
    if (Node* canvas = Engine::current().find(MenuManager::kPath))
        node()->setParent(canvas, true);
    else
        Log::warning("DecosScript: no Canvas to carry " + node()->path() + " over");
    isHoldingItem = true;
    // A decoration caught while gliding home must stop doing so, or the glide would resume as soon
    // as it is no longer held.
    returningToStartPosition = false;
    DecoIsDragged(true);
    if (SoundManager* sound = SoundManager::Instance()) sound->play(kPickUp);
    node()->setLocalScale(scaleVector);
}

void DecosScript::dropBack() {
    // arrive has already cleared isHoldingItem and played the sound, so a call after an arrival
    // stays silent.
    if (isHoldingItem)
        if (SoundManager* sound = SoundManager::Instance()) sound->play(kDrop);
    Node* parent = node()->parent();
    // Still hanging under the canvas means it reached no destination. One that has arrived has its
    // new parent already and skips this block.
    if (parent && parent->name() == MenuManager::kPath) {
        if (decosOut) {
            node()->setParent(firstParent, true);
            node()->setLocalScale(kTankScale);
            DecoIsDragged(false);
        } else if (posInBucket) {
            // On the way in, home is the bucket. startPosition has been zero since the arrival
            // there, so the glide ends at the origin of posInBucket.
            node()->setParent(posInBucket, true);
            setSortingOrder(posInBucket->siblingIndex());
        }
    }
    returningToStartPosition = true;
    isHoldingItem = false;
}

void DecosScript::onFrame() {
    // Holding comes first: the finger and the glide never move the node in the same frame.
    if (isHoldingItem) {
        tool_drag::follow(*node(), tool_drag::touchPoint(offsetVector), topMarker,
                          draggingSpeed * Time::deltaTime());
        return;
    }
    if (returningToStartPosition && glide_home::step(*node(), startPosition, draggingSpeed))
        returningToStartPosition = false;
}

void DecosScript::onContactBegin(TriggerArea& other) {
    Node* parent = node()->parent();
    // Already settled there: a contact beginning again must not count it twice.
    if (decosOut && other.node()->name() == "Bucket" && posInBucket && parent != posInBucket) {
        // The carried look is set even if no touch preceded the contact, since that is how a
        // decoration lies in the bucket.
        DecoIsDragged(true);
        arrive(posInBucket, scaleVector);
        // Must follow DecoIsDragged(true), which set the order to 5; in the bucket the sibling
        // index of its slot decides what overlaps what.
        setSortingOrder(posInBucket->siblingIndex());
        if (CleaningManager::numOfDecos != 0) return;
        // Turns the direction round for all decorations at once: from here on contacts with the
        // bucket are ignored and those with posInsideTank count.
        decosOut = false;
        endScreen("All decos out!", kOutScreenDelay, kTargetAfterOut);
    } else if (!decosOut && other.node() == posInsideTank && parent != posInsideTank) {
        arrive(posInsideTank, kTankScale);
        DecoIsDragged(false);
        // showPlaceOutlines lit this outline at the start of the way in; a filled place no longer
        // needs it.
        if (Node* outline = placeOutline()) outline->setActive(false);
        if (CleaningManager::numOfDecos != 0) return;
        endScreen("All decos in!", kInScreenDelay, kTargetAfterIn);
    }
}

// Settles the decoration under its new parent even while the finger is still down: clearing
// isHoldingItem ends the following, and the zero startPosition makes onFrame glide it to the
// parent's origin. With its touch flags off it stays put until DecosClickableStatus(true).
void DecosScript::arrive(Node* parent, Vec3 scale) {
    node()->setParent(parent, true);
    node()->setLocalScale(scale);
    if (auto* group = get<UIGroup>()) {
        group->interactable = false;
        group->blocksRaycasts = false;
    } else {
        Log::warning("DecosScript: no UI group on " + node()->path());
    }
    startPosition = {0, 0, 0};
    isHoldingItem = false;
    if (SoundManager* sound = SoundManager::Instance()) sound->play(kDrop);
    returningToStartPosition = true;
    // Lowered before returning, because the caller checks for 0 next: with five decorations the
    // fifth arrival takes it from 1 to 0 and ends the screen.
    CleaningManager::numOfDecos -= 1;
}

void DecosScript::endScreen(const char* line, float delay, int target) {
    Log::info(line);
    if (Node* bucket = Engine::current().find(CleaningManager::kBigBucketPath);
        bucket && bucket->get<Animator>())
        bucket->get<Animator>()->play("BucketAway");
    else
        Log::warning("DecosScript: no animator on Canvas/PlayerObjects/Bucket");
    // Scheduled ahead of the tutorial check, so a scene without the hand still moves on.
    schedule(&DecosScript::SetNextScreen, delay);
    if (!tutorial) return;
    tutorial->SetTarget(target);
    // With decosMode off the hand looks for an active tool again, as the screen after the
    // decorations brings one.
    tutorial->decosMode = false;
}

void DecosScript::setSortingOrder(int order) {
    if (auto* canvas = get<Canvas>())
        canvas->sortingOrder = order;
    else
        Log::warning("DecosScript: no canvas on " + node()->path());
}

}  // namespace ff
