/*
 * Turns touches on a fish into a drag that ends either in the trash or back in the tank.
 * onTouchDown stops the swimming and moves the fish under the canvas, onFrame pulls it after the
 * touch while isHoldingItem is set, and onTouchUp settles the outcome. Contacts with the trash can
 * only set destroyItem; nothing is deleted before the release. GlobalVariables::decoTutorialShown
 * changes the result: before the lesson is over, trashing a fish ends the tutorial instead of
 * lowering a count, and a returned fish stays still.
 */
#include "decoration/fish_drag_script.h"

#include <algorithm>

#include "core/global_variables.h"
#include "decoration/decoration_manager.h"
#include "decoration/decoration_tutorial.h"
#include "mechanics/object_movement_script.h"
#include "platform/animation/animator.h"
#include "platform/base/input.h"
#include "platform/base/screen.h"
#include "platform/base/time.h"
#include "platform/scene/engine.h"
#include "platform/triggers/trigger_area.h"
#include "shell/menu_manager.h"
#include "shell/sound_manager.h"

namespace ff {
namespace {

const SoundName kDrop{"Drop"};
const SoundName kFishTrash{"FishTrash"};
const SoundName kPickUp{"PickUp"};

constexpr const char* kHoldingBool = "IsHolding";
constexpr const char* kTrashName = "Trash";
constexpr const char* kScaleUp = "TrashScaleUp";
constexpr const char* kScaleDown = "TrashScaleDown";

void playOn(Node* n, const char* state) {
    if (!n) return;
    if (auto* a = n->get<Animator>()) a->play(state);
}

}  // namespace

void FishDragScript::describe(TypeInfo<FishDragScript>& t) {
    t.field("draggingSpeed", &FishDragScript::draggingSpeed)
        .field("offsetVector", &FishDragScript::offsetVector)
        .field("isHoldingItem", &FishDragScript::isHoldingItem)
        .field("topMarker", &FishDragScript::topMarker)
        .field("currentPosition", &FishDragScript::currentPosition)
        .field("destroyItem", &FishDragScript::destroyItem)
        .field("sand", &FishDragScript::sand)
        .field("canvas", &FishDragScript::canvas)
        .field("tank", &FishDragScript::tank)
        .field("anim", &FishDragScript::anim)
        .method("FishPickedUp", &FishDragScript::FishPickedUp)
        .method("FishPutDown", &FishDragScript::FishPutDown)
        .expectsNode(MenuManager::kPath)
        .expectsNode(DecorationManager::kSandPath)
        .expectsNode(DecorationManager::kTankPath)
        .expectsNode(kTrashPath);
}

void FishDragScript::onStart() {
    Engine& engine = Engine::current();
    canvas = engine.find(MenuManager::kPath);
    sand = engine.find(DecorationManager::kSandPath);
    tank = engine.find(DecorationManager::kTankPath);
    // The animator belongs to the first child, not to this node; without one, picking up and
    // putting down skip the animation.
    if (Node* body = node()->child(0)) anim = body->get<Animator>();
    currentPosition = node()->localPosition();
}

void FishDragScript::FishPickedUp() {
    if (anim) anim->setBool(kHoldingBool, true);
}

void FishDragScript::FishPutDown() {
    if (anim) anim->setBool(kHoldingBool, false);
}

void FishDragScript::setSwimming(bool on) {
    if (auto* swim = get<ObjectMovementScript>()) swim->setEnabled(on);
}

void FishDragScript::onTouchDown() {
    // Swimming stops first so that the movement script does not work against the drag; nodes
    // without the "Fish" tag keep their state.
    if (node()->compareTag("Fish")) setSwimming(false);
    isHoldingItem = true;
    if (canvas) {
        node()->setParent(canvas, true);
        // Last among the canvas's children, so the held fish is drawn over its siblings.
        node()->setAsLastSibling();
    }
    FishPickedUp();
    if (SoundManager* sound = SoundManager::Instance()) sound->play(kPickUp);
}

void FishDragScript::onFrame() {
    if (!isHoldingItem) return;
    Vec2 touch = Screen::clamp(Input::mousePosition() + Vec2{offsetVector.x, offsetVector.y});
    Vec3 p{touch.x, touch.y, Screen::kCanvasDepth};
    // Applied after the clamp to the screen, so offsetVector cannot lift the fish above the limit.
    // On a screen 1000 pixels high with topMarker 0.73, y stops at 730.
    p.y = std::min(p.y, static_cast<float>(Screen::height()) * topMarker);
    Vec3 target = Camera::screenToWorld(p);
    // Covers a share of the remaining distance each frame: a draggingSpeed of 10 and a frame of
    // 0.02 seconds give a fifth. The clamped form keeps a long frame from overshooting the target.
    node()->setPosition(lerpClamped(node()->position(), target, draggingSpeed * Time::deltaTime()));
}

void FishDragScript::onContactBegin(TriggerArea& other) {
    // The can is recognised by its node name, so renaming that node in the scene would stop fish
    // from being trashed.
    if (other.node()->name() != kTrashName) return;
    playOn(other.node(), kScaleUp);
    destroyItem = true;
}

void FishDragScript::onContactEnd(TriggerArea& other) {
    if (other.node()->name() != kTrashName) return;
    playOn(other.node(), kScaleDown);
    destroyItem = false;
}

void FishDragScript::returnToTank() {
    if (tank) node()->setParent(tank, true);
    if (GlobalVariables::decoTutorialShown) setSwimming(true);
    // Set after the change of parent because spawnPosition is a local position and must be read
    // relative to the tank.
    if (auto* swim = get<ObjectMovementScript>()) node()->setLocalPosition(swim->spawnPosition);
}

void FishDragScript::onTouchUp() {
    isHoldingItem = false;
    if (SoundManager* sound = SoundManager::Instance())
        destroyItem ? sound->play(kFishTrash) : sound->play(kDrop);
    if (destroyItem) {
        Engine& engine = Engine::current();
        // Played here because the fish is destroyed while still over the can, so the shrinking
        // does not depend on a contact end.
        playOn(engine.find(kTrashPath), kScaleDown);
        // The drop that ends the lesson takes the other branch and leaves the counts alone; only
        // later drops lower the slot of this fish's kind.
        if (GlobalVariables::decoTutorialShown) {
            auto& counts = GlobalVariables::fishIndexes;
            // Never below 0: a negative count would be saved and never rebuild.
            if (siblingIndex >= 0 && siblingIndex < static_cast<int>(counts.size()) &&
                counts[siblingIndex] > 0)
                --counts[siblingIndex];
        } else if (Node* t = engine.find(DecorationTutorial::kPath)) {
            if (auto* tutorial = t->get<DecorationTutorial>()) tutorial->EndTutorial();
        }
        node()->destroy();
    } else {
        returnToTank();
    }
    FishPutDown();
}

void FishDragScript::onPause(bool) {
    if (Engine::current().sceneName() == "AquariumDecoration") {
        // Ends the drag before the fish is moved, otherwise onFrame would go on pulling it towards
        // the touch. Fish that are not held are put back at their spawn position as well.
        isHoldingItem = false;
        returnToTank();
    }
    FishPutDown();
}

}  // namespace ff
