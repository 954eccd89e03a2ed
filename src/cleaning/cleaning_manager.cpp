/*
 * Runs the cleaning as a numbered sequence. onStart prepares the fish, decorations and tools and
 * shows screen 0; after that, a call of activateNextScreen shows the screen at the current index
 * and moves the index on. A screen either brings a tool to the spawn position or makes the
 * decorations usable. The counters are static, so decorations count themselves down in them
 * directly, and ResetCounters has to refill them before the next pass.
 */
#include "cleaning/cleaning_manager.h"

#include <string>

#include "cleaning/decos_script.h"
#include "cleaning/tool_part.h"
#include "mechanics/object_movement_script.h"
#include "platform/animation/animator.h"
#include "platform/base/log.h"
#include "platform/scene/engine.h"
#include "platform/triggers/trigger_area.h"
#include "platform/ui/ui_group.h"

namespace ff {

namespace {

constexpr float kFishBorderOffset = 90;  // tank units inside the rectangle

// Positions in playerObjects.
constexpr std::size_t kNet = 0;
constexpr std::size_t kWaterBucket = 1;
constexpr std::size_t kShovel = 2;
// Position 3 has no constant, so no screen brings that element; the numbers must keep matching the
// order of the scene's list.
constexpr std::size_t kSponge = 4;
constexpr std::size_t kShower = 5;

void enableTriggerArea(Node* node, bool on) {
    if (auto* area = node->get<TriggerArea>())
        area->setEnabled(on);
    else
        Log::warning("No trigger area on " + node->path());
}

}  // namespace

CleaningManager* CleaningManager::ofScene() {
    Node* n = Engine::current().find(kPath);
    return n ? n->get<CleaningManager>() : nullptr;
}

void CleaningManager::describe(TypeInfo<CleaningManager>& t) {
    t.field("playerObjects", &CleaningManager::playerObjects)
        .field("fishes", &CleaningManager::fishes)
        .field("decosList", &CleaningManager::decosList)
        .field("stainList", &CleaningManager::stainList)
        .field("itemSpawnPosition", &CleaningManager::itemSpawnPosition)
        .method("activateNextScreen", &CleaningManager::activateNextScreen)
        .method("ResetCounters", &CleaningManager::ResetCounters)
        .method("SetBordersForFishes", &CleaningManager::SetBordersForFishes)
        .method("DecosClickableStatus", &CleaningManager::DecosClickableStatus)
        .method("DecosVisibleStatus", &CleaningManager::DecosVisibleStatus)
        .expectsChild(&CleaningManager::playerObjects, kToolAnimation);
}

void CleaningManager::onStart() {
    SetBordersForFishes();
    DecosClickableStatus(false);
    // The tools are hidden before the first screen is shown, because that screen activates the
    // net; the other way round the net would vanish again.
    for (Node* tool : playerObjects)
        if (tool && tool->name() != "Bucket") tool->setActive(false);
    indexOfNextScreen = 0;
    activateNextScreen();
    ResetCounters();
}

void CleaningManager::activateNextScreen() {
    // The screens mirror each other around the middle: indexes that add up to 9 use the same tool
    // or the decorations, as 2 and 7 do. Only 4 and 5, sponge and shower, differ.
    switch (indexOfNextScreen) {
        case 0:
        case 9:
            bringTool(kNet, "NetArriving");
            break;
        case 1:
        case 8:
            bringTool(kWaterBucket, "WaterBucketArrive");
            break;
        case 2:
            DecosClickableStatus(true);
            DecosVisibleStatus(1);
            break;
        case 7:
            DecosClickableStatus(true);
            DecosVisibleStatus(1);
            showPlaceOutlines();
            break;
        case 3:
        case 6:
            // This changes opacity alone. Decorations hidden at screen 3 stay so until screen 7
            // shows them again, still under whatever parent they were left with.
            DecosVisibleStatus(0);
            bringTool(kShovel, "ShovelArrive");
            break;
        case 4:
            bringTool(kSponge, "SpongeArrive");
            break;
        case 5:
            bringTool(kShower, "ShowerArrive");
            break;
        default:
            Log::info("Wrong indexOfNextScreen " + std::to_string(indexOfNextScreen));
            break;
    }
    // The index moves on even if a tool was missing or the index was wrong. After screen 9 it is
    // 10, and further calls just log.
    ++indexOfNextScreen;
}

void CleaningManager::showPlaceOutlines() {
    for (Node* deco : decosList) {
        auto* script = deco ? deco->get<DecosScript>() : nullptr;
        if (!script) continue;
        if (Node* outline = script->placeOutline()) outline->setActive(true);
    }
}

void CleaningManager::bringTool(std::size_t index, std::string_view state) {
    Node* tool = index < playerObjects.size() ? playerObjects[index] : nullptr;
    if (!tool) {
        Log::warning("CleaningManager: no player object " + std::to_string(index));
        return;
    }
    tool->setActive(true);
    // Every arrival starts from the same spot, wherever an earlier turn left the tool; net, water
    // bucket and shovel come twice.
    tool->setLocalPosition(itemSpawnPosition);
    Node* holder = tool->child(kToolAnimation);
    auto* animator = holder ? holder->get<Animator>() : nullptr;
    if (!animator) {
        Log::warning("CleaningManager: no animator on the first child of " + tool->path());
        return;
    }
    animator->play(state);
}

void CleaningManager::ResetCounters() {
    // Empty entries are counted too, yet no arrival ever takes them off, so decosList must hold
    // real decorations for the count to reach 0.
    numOfDecos = static_cast<int>(decosList.size());
    numOfStains = static_cast<int>(stainList.size());
    for (Node* stain : stainList)
        if (stain) enableTriggerArea(stain, true);
}

void CleaningManager::SetBordersForFishes() {
    for (Node* fish : fishes) {
        auto* movement = fish ? fish->get<ObjectMovementScript>() : nullptr;
        if (movement)
            movement->SetParentAsBorder(kFishBorderOffset);
        else
            Log::warning("CleaningManager: a fish without ObjectMovementScript");
    }
}

// Touch and trigger area are switched together here, while a decoration that arrives turns off
// just its group's touch flags. The call with true at screen 7 is what makes settled decorations
// liftable again.
void CleaningManager::DecosClickableStatus(bool status) {
    for (Node* deco : decosList) {
        if (!deco) continue;
        if (auto* group = deco->get<UIGroup>()) {
            group->interactable = status;
            group->blocksRaycasts = status;
        } else {
            Log::warning("No UI group on " + deco->path());
        }
        enableTriggerArea(deco, status);
    }
}

// A decoration at opacity 0 keeps its touch flags and trigger area as they were; those belong to
// DecosClickableStatus.
void CleaningManager::DecosVisibleStatus(int status) {
    for (Node* deco : decosList) {
        auto* group = deco ? deco->get<UIGroup>() : nullptr;
        if (group)
            group->alpha = static_cast<float>(status);
        else if (deco)
            Log::warning("No UI group on " + deco->path());
    }
}

}  // namespace ff
