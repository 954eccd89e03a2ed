/*
 * Adds fish to the tank and switches the decoration scene's buttons. addFishToTank first decides
 * whether the fish counts, checks the limit, and only then builds, places and starts it, so a
 * refusal leaves the tank unchanged. The button functions all end in setInteractable, which skips
 * null nodes and nodes without a Button.
 */
#include "decoration/tank_contents.h"

#include <string>

#include "core/global_variables.h"
#include "decoration/fish_drag_script.h"
#include "mechanics/object_movement_script.h"
#include "platform/base/log.h"
#include "platform/base/random.h"
#include "platform/scene/engine.h"
#include "platform/ui/button.h"
#include "shell/sound_manager.h"

namespace ff {
namespace {

const SoundName kAppear{"Appear"};
const SoundName kItemLocked{"ItemLocked"};

// A new fish swims at up to this much more than its template's speed.
constexpr float kMaxExtraSpeed = 0.5f;
constexpr float kTurnAngle = 15;  // degrees

void setInteractable(Node* n, bool on) {
    if (!n) return;
    if (auto* b = n->get<Button>()) b->interactable = on;
}

}  // namespace

Node* addFishToTank(const std::string& templateName, Node* tank, int kind) {
    // The same test governs the limit here and the count below, so rebuilt fish and those added
    // before the tutorial has ended are never turned away as too many.
    const bool counted = !GlobalVariables::sceneLoading && GlobalVariables::decoTutorialShown;
    if (counted && GlobalVariables::fishInTank() >= kMaxTankFish) {
        if (SoundManager* sound = SoundManager::Instance()) sound->play(kItemLocked);
        SoundManager::PlaySound(kTankFullSound);
        Log::info("The tank is full");
        return nullptr;
    }
    Node* fish = Engine::current().instantiate(templateName, nullptr);
    if (!fish) return nullptr;
    fish->setPosition({0, 0, 0});
    fish->setLocalEulerAngles({0, 0, 0});
    fish->setParent(tank, true);
    fish->setAsLastSibling();
    // Set after the change of parent, so the local scale is 1 whatever that change did to it.
    fish->setLocalScale({1, 1, 1});
    // This field receives the fish kind, not a place among siblings.
    if (auto* drag = fish->get<FishDragScript>()) drag->siblingIndex = kind;
    if (auto* swim = fish->get<ObjectMovementScript>())
        swim->InitializeMovement(Random::range(0.0f, kMaxExtraSpeed), kTurnAngle, 0, 0, true, true);
    // Tests sceneLoading rather than counted, so a fish added before the tutorial has ended is
    // heard too.
    if (!GlobalVariables::sceneLoading)
        if (SoundManager* sound = SoundManager::Instance()) sound->play(kAppear);
    if (counted) {
        if (kind < 0 || kind >= static_cast<int>(GlobalVariables::fishIndexes.size())) {
            Log::warning("Fish kind out of range: " + std::to_string(kind));
            // The fish is kept and returned although no slot counts it.
            return fish;
        }
        int count = ++GlobalVariables::fishIndexes[kind];
        Log::info("Fish added " + std::to_string(count));
    }
    return fish;
}

void setListButtonInteractable(Node* buttonNode, bool interactable) {
    if (!buttonNode) return;
    setInteractable(buttonNode, interactable);
    setInteractable(buttonNode->child(kOverlayChild), interactable);
}

void setDecorationControls(Node* fishButtons, Node* decoButtons, bool interactable) {
    for (const char* path : kFooterButtons)
        if (Node* n = Engine::current().find(path)) setInteractable(n, interactable);
    for (Node* holder : {fishButtons, decoButtons})
        if (holder)
            for (const auto& button : holder->children())
                setListButtonInteractable(button.get(), interactable);
}

}  // namespace ff
