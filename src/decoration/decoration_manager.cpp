/*
 * Keeps the decoration tank on screen in step with the saved state in GlobalVariables: fishIndexes
 * holds a count per fish kind, decoIndexes a decoration per place. onCreate must have found the
 * place holders before SetDeco can use them. onStart then runs LoadScene, which replays the saved
 * state through the same SetDeco and InstantiateFishPrefab that are registered for the scene to
 * call. GlobalVariables::sceneLoading tells SetDeco and refreshDecoButtons that a replay is
 * running, so nothing is recorded again and the buttons stay off until the end.
 */
#include "decoration/decoration_manager.h"

#include <algorithm>
#include <string>

#include "core/global_variables.h"
#include "decoration/decoration_tutorial.h"
#include "decoration/pop_out.h"
#include "decoration/shop_item.h"
#include "decoration/tank_contents.h"
#include "platform/base/log.h"
#include "platform/scene/engine.h"
#include "platform/ui/image.h"
#include "shell/sound_manager.h"

namespace ff {
namespace {

const SoundName kAppear{"Appear"};
const SoundName kTankClear{"TankClear"};

constexpr float kFirstWait = 0.1f;   // seconds, twice, before the decorations
constexpr float kBeforeFish = 0.3f;  // seconds between decorations and fish

// Accepts null because decoPlaceHolders and the children of the tank may have no node for a place;
// a node without an Image is left as it is.
void showSprite(Node* placeHolder, const Sprite& sprite) {
    if (!placeHolder) return;
    if (auto* image = placeHolder->get<Image>()) image->sprite = sprite;
}

}  // namespace

void DecorationManager::describe(TypeInfo<DecorationManager>& t) {
    t.field("fishButtonsHolder", &DecorationManager::fishButtonsHolder)
        .field("decosButtonsHolder", &DecorationManager::decosButtonsHolder)
        .field("fishParent", &DecorationManager::fishParent)
        .field("clone", &DecorationManager::clone)
        .field("emptySprite", &DecorationManager::emptySprite)
        .method("SetDeco", &DecorationManager::SetDeco)
        .method("InstantiateFishPrefab", &DecorationManager::InstantiateFishPrefab)
        .method("ClearTank", &DecorationManager::ClearTank)
        .routine("LoadScene", &DecorationManager::LoadScene)
        .expectsChild(&DecorationManager::fishParent, kPlaceHoldersChild)
        .expectsNode(DecorationTutorial::kPath)
        .instantiates(&DecorationManager::fishPrefabs);
    for (const char* path : kFooterButtons) t.expectsNode(path);
}

// Keeps one element per catalog fish in catalog order, so that an index into the result is also
// the fish kind. Skipping an entry would shift every later kind.
std::vector<std::string> DecorationManager::fishTemplates(const Catalog& c) {
    std::vector<std::string> out;
    for (const CatalogFish& f : c.fish) out.push_back(f.templateName);
    return out;
}

std::vector<Sprite> DecorationManager::decorationPictures(const Catalog& c) {
    std::vector<Sprite> out;
    for (const CatalogDecoration& d : c.decorations) out.push_back(Sprite{d.picture});
    return out;
}

void DecorationManager::onCreate() {
    Node* holders = fishParent ? fishParent->child(kPlaceHoldersChild) : nullptr;
    // A missing node is stored as null rather than skipped, to keep the list aligned with the
    // catalog's places. If the second of three places is missing, the third still sits at index 2.
    for (const std::string& place : Catalog::current().places)
        decoPlaceHolders.push_back(holders ? holders->child(place) : nullptr);
}

void DecorationManager::onStart() {
    startRoutine(&DecorationManager::LoadScene);
}

void DecorationManager::SetDeco(int spriteIndex) {
    if (spriteIndex < 0 || spriteIndex >= static_cast<int>(decoSprites.size())) {
        Log::warning("SetDeco: no decoration " + std::to_string(spriteIndex));
        return;
    }
    const int place = Catalog::current().placeOf(spriteIndex);
    const auto h = static_cast<std::size_t>(place);
    // The sign of `place` is tested first because a negative value turns into a huge `h`; the
    // remaining tests make both decoPlaceHolders[h] and decoIndexes[h] valid below.
    if (place < 0 || h >= decoPlaceHolders.size() || !decoPlaceHolders[h] ||
        h >= GlobalVariables::decoIndexes.size()) {
        Log::warning("SetDeco: no place holder for " + std::to_string(spriteIndex));
        return;
    }
    Node* holder = decoPlaceHolders[h];
    const Image* shown = holder->get<Image>();
    // A copy, taken before showSprite replaces the picture, so that popOut can still be given the
    // old one.
    const Sprite before = shown ? shown->sprite : Sprite{};
    showSprite(holder, decoSprites[spriteIndex]);
    if (!GlobalVariables::sceneLoading) {
        GlobalVariables::decoIndexes[h] = spriteIndex;
        Log::info("DecoIndex pos: " + std::to_string(h) + " value: " + std::to_string(spriteIndex));
        // Only a real, different decoration pops out: an empty sprite, the cleared place's sprite
        // and the same picture chosen again are left out.
        if (!before.empty() && before != emptySprite && before != decoSprites[spriteIndex])
            popOut(*this, *holder, before);
        if (SoundManager* sound = SoundManager::Instance()) sound->play(kAppear);
    }
    refreshDecoButtons();
}

void DecorationManager::refreshDecoButtons() {
    // While the tank is rebuilt every control stays off; the end of the load sets them.
    if (!decosButtonsHolder || GlobalVariables::sceneLoading) return;
    const auto& shown = GlobalVariables::decoIndexes;
    for (const auto& button : decosButtonsHolder->children()) {
        const ShopItem* item = button->get<ShopItem>();
        const int d = item ? item->catalogIndex() : -1;
        // With decoIndexes holding 4 and 7, the buttons of entries 4 and 7 go off and the others
        // on. A button without a usable catalog entry stays on.
        setListButtonInteractable(button.get(),
                                  d < 0 || std::find(shown.begin(), shown.end(), d) == shown.end());
    }
}

void DecorationManager::InstantiateFishPrefab(int prefabIndex) {
    if (prefabIndex < 0 || prefabIndex >= static_cast<int>(fishPrefabs.size())) {
        Log::warning("InstantiateFishPrefab: no fish kind " + std::to_string(prefabIndex));
        return;
    }
    clone = addFishToTank(fishPrefabs[prefabIndex], fishParent, prefabIndex);
}

void DecorationManager::ClearTank() {
    if (!fishParent) return;
    // Starts after the place holders' child, which must survive. The loop counts up against the
    // live childCount, so it relies on destroy leaving the node in the list for now; immediate
    // removal would skip every second fish.
    for (std::size_t i = kPlaceHoldersChild + 1; i < fishParent->childCount(); ++i)
        fishParent->child(i)->destroy();
    for (int& count : GlobalVariables::fishIndexes) count = 0;
    if (Node* holders = fishParent->child(kPlaceHoldersChild))
        for (const auto& holder : holders->children()) showSprite(holder.get(), emptySprite);
    // Must come before refreshDecoButtons, which reads these slots to decide which buttons are
    // free.
    for (int& d : GlobalVariables::decoIndexes) d = kEmptyPlace;
    refreshDecoButtons();
    if (SoundManager* sound = SoundManager::Instance()) sound->play(kTankClear);
}

Routine DecorationManager::LoadScene() {
    // Taps while the tank is rebuilt would add what is shown but not saved.
    setDecorationControls(fishButtonsHolder, decosButtonsHolder, false);
    GlobalVariables::sceneLoading = true;
    co_await wait(kFirstWait);
    co_await wait(kFirstWait);
    std::string line = "DecoIndexes";
    for (int d : GlobalVariables::decoIndexes) line += " " + std::to_string(d);
    Log::info(line);
    for (std::size_t h = 0; h < GlobalVariables::decoIndexes.size(); ++h) {
        // A negative slot is an empty place. The frame wait below is taken for empty slots as
        // well, so this phase lasts one frame per slot.
        if (GlobalVariables::decoIndexes[h] >= 0) SetDeco(GlobalVariables::decoIndexes[h]);
        co_await endOfFrame();
    }
    co_await wait(kBeforeFish);
    // On a first visit no saved fish are added, so the fish from the tutorial's button press
    // becomes child 1 of the tank, where DecorationTutorial looks for it.
    if (GlobalVariables::decoTutorialShown) {
        for (std::size_t p = 0; p < GlobalVariables::fishIndexes.size(); ++p) {
            // Copied so that the loop bound stays fixed whatever the calls do to the slot. Counts
            // of 2, 0 and 3 give two fish in one frame and three in the next; the zero takes no
            // frame.
            int count = GlobalVariables::fishIndexes[p];
            if (count < 1) continue;
            for (int i = 0; i < count; ++i) InstantiateFishPrefab(static_cast<int>(p));
            co_await endOfFrame();
        }
    }
    // Has to be cleared before refreshDecoButtons, which returns early while it is set.
    GlobalVariables::sceneLoading = false;
    // The decoration list is left out here because refreshDecoButtons decides for each of its
    // buttons.
    setDecorationControls(fishButtonsHolder, nullptr, true);
    refreshDecoButtons();
    // Comes last because StartTutorial locks the controls; unlocking them afterwards would undo
    // that.
    if (!GlobalVariables::decoTutorialShown) {
        if (Node* n = Engine::current().find(DecorationTutorial::kPath))
            if (auto* tutorial = n->get<DecorationTutorial>()) tutorial->StartTutorial();
    }
}

}  // namespace ff
