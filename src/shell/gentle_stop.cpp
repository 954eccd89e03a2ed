/*
 * Tells whether play can be interrupted now, and steers the game step by step to a pop-up in the
 * main menu. bringUp keeps its progress in leaving_ between calls, while calm and askGrownUp hold
 * no state.
 */
#include "shell/gentle_stop.h"

#include <string>

#include "platform/base/input.h"
#include "platform/scene/engine.h"
#include "shell/coin_reward.h"
#include "shell/menu_manager.h"
#include "shell/parental_gate.h"
#include "shell/parents_corner.h"

namespace ff {

bool GentleStop::calm() {
    if (Input::getMouseButton()) return false;
    const Engine& engine = Engine::current();
    // A grown-up at the gate or in the corner is there already: no picture over them.
    for (const char* popUp : {ParentalGate::kPath, ParentsCorner::kPath})
        if (const Node* open = engine.find(std::string("Canvas/") + popUp))
            if (open->activeInHierarchy()) return false;
    if (const Node* blocker = engine.find(kTransitionBlockerPath))
        if (blocker->activeInHierarchy()) return false;
    const Node* reward = engine.find(kCoinRewardPath);
    const auto* coins = reward ? reward->get<CoinReward>() : nullptr;
    // A scene without a CoinReward counts as having no coins on the move.
    return !coins || !coins->busy();
}

void GentleStop::bringUp(const char* popUpPath) {
    MenuManager* menu = MenuManager::ofScene();
    if (!menu) return;
    if (Engine::current().sceneName() != MenuManager::kMainScene) {
        // leaving_ keeps the calls of later frames from starting the transition again before the
        // scene has changed.
        if (!leaving_) menu->LoadSceneAndShowTransitionScreen(MenuManager::kMainScene);
        leaving_ = true;
        return;
    }
    leaving_ = false;
    Node* popUp = menu->node()->find(popUpPath);
    if (popUp && !popUp->activeSelf()) menu->ShowPopUpMenu(popUp);
}

void GentleStop::askGrownUp(Node* popUp, std::function<void()> playOn) {
    ParentalGate::ask([popUp, playOn = std::move(playOn)] {
        // playOn goes first: if the pop-up were still wanted once hidden, bringUp would open it
        // again.
        playOn();
        if (MenuManager* menu = MenuManager::ofScene()) menu->ClosePopUpMenu(popUp);
    });
}

}  // namespace ff
