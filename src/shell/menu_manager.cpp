/*
 * Runs the canvas of a scene: its music, menus, pop-ups, back key, coin label and the way to other
 * scenes. onStart prepares the scene and hides the listed objects, and onFrame then watches for
 * the back key and presses it on the last listed object still showing. A scene change has two
 * halves, joined by GlobalVariables::sceneToLoad: one method stores the name and starts the
 * transition, another loads what was stored. Pop-ups open at once but close in a routine that
 * waits before hiding them.
 */
#include "shell/menu_manager.h"

#include "core/global_variables.h"
#include "platform/animation/animator.h"
#include "platform/base/app.h"
#include "platform/base/input.h"
#include "platform/base/log.h"
#include "platform/scene/engine.h"
#include "platform/services/translation.h"
#include "platform/storage/assets.h"
#include "platform/storage/prefs.h"
#include "platform/ui/button.h"
#include "platform/ui/label.h"
#include "shell/ads_manager.h"
#include "shell/menu.h"
#include "shell/parental_gate.h"
#include "shell/rate.h"
#include "shell/sound_manager.h"

namespace ff {
namespace {

const SoundName kButtonClick{"ButtonClick"};
const SoundName kGameplayMusic{"GameplayMusic"};
const SoundName kMenuMusic{"MenuMusic"};

// A missing node or label is passed over silently, so a scene may lack the pop-up.
void setLabel(const Node& below, const char* path, const std::string& text) {
    Node* n = below.find(path);
    if (auto* label = n ? n->get<Label>() : nullptr) label->text = text;
}

// States are played by name on the holder's animator. A scene without one gets a warning in the
// log and no animation.
void playTransition(const char* state) {
    Node* holder = Engine::current().find(MenuManager::kTransitionPath);
    auto* anim = holder ? holder->get<Animator>() : nullptr;
    if (!anim) {
        Log::warning(std::string("No transition animator at ") + MenuManager::kTransitionPath);
        return;
    }
    anim->play(state);
}

}  // namespace

// The two text pop-ups, below the manager's own node.
struct MenuManager::TextPopUp {
    const char* panel;
    const char* title;
    const char* body;
};

const MenuManager::TextPopUp MenuManager::kMessage{
    "PopUps/PopUpMessage", "PopUps/PopUpMessage/AnimationHolder/Body/HeaderHolder/TextHeader",
    "PopUps/PopUpMessage/AnimationHolder/Body/ContentHolder/TextBG/TextMessage"};
const MenuManager::TextPopUp MenuManager::kDialog{
    "PopUps/PopUpDialog", "PopUps/PopUpDialog/AnimationHolder/Body/HeaderHolder/TextHeader",
    "PopUps/PopUpDialog/AnimationHolder/Body/ContentHolder/TextBG/TextDialog"};

void MenuManager::describe(TypeInfo<MenuManager>& t) {
    t.field("disabledObjects", &MenuManager::disabledObjects)
        .field("currentMenu", &MenuManager::currentMenu)
        .field("currentPopUpMenu", &MenuManager::currentPopUpMenu)
        .method("LoadSceneAndShowTransitionScreen", &MenuManager::LoadSceneAndShowTransitionScreen)
        .method("LoadScene", &MenuManager::LoadScene)
        .method("LoadSceneAsync", &MenuManager::LoadSceneAsync)
        .method("ShowMenu", &MenuManager::ShowMenu)
        .method("CloseMenu", &MenuManager::CloseMenu)
        .method("ShowPopUpMenu", &MenuManager::ShowPopUpMenu)
        .method("ClosePopUpMenu", &MenuManager::ClosePopUpMenu)
        .method("ClosePopUpFromDoctorMode", &MenuManager::ClosePopUpFromDoctorMode)
        .method("ShowMessage", &MenuManager::ShowMessage)
        .method("ShowPopUpMessageTitleText", &MenuManager::ShowPopUpMessageTitleText)
        .method("ShowPopUpMessageCustomMessageText",
                &MenuManager::ShowPopUpMessageCustomMessageText)
        .method("ShowPopUpDialogTitleText", &MenuManager::ShowPopUpDialogTitleText)
        .method("ShowPopUpDialogCustomMessageText", &MenuManager::ShowPopUpDialogCustomMessageText)
        .method("EnableObject", &MenuManager::EnableObject)
        .method("DisableObject", &MenuManager::DisableObject)
        .method("ButtonClickSound", &MenuManager::ButtonClickSound)
        .method("ShowVideoReward", &MenuManager::ShowVideoReward)
        .method("OpenPrivacyPolicyLink", &MenuManager::OpenPrivacyPolicyLink)
        .routine("HidePopUp", &MenuManager::HidePopUp)
        .expectsNode(kTransitionPath)
        .expectsNode(kCoinLabelPath)
        .expectsNode(kCoinsPath)
        .inScene(kDoctorScene)
        .expectsBelow(kRatePopUpPath)
        .inScene(kMainScene)
        .expectsDescendant(kCleaningFirstElement)
        .inScene(kCleaningScene);
    // These paths come from the same tables that setTitle and showBody use, so a new text pop-up
    // has to be added to this loop as well.
    for (const TextPopUp* p : {&kMessage, &kDialog})
        t.expectsBelow(p->panel).expectsBelow(p->title).expectsBelow(p->body);
}

MenuManager* MenuManager::ofScene() {
    Node* canvas = Engine::current().find(kPath);
    return canvas ? canvas->get<MenuManager>() : nullptr;
}

// ------------------------------------------------------------ per-scene set-up

void MenuManager::onStart() {
    Input::setMultiTouchEnabled(false);
    // A grown-up who passed the gate sees the address, to open it by hand.
    App::setUnopenedHandler([this](const std::string& url) {
        ShowPopUpMessage(tr("No program could open this address"),
                         trFormat("{0}\nCopied: paste it into a web browser.", url));
    });
    // The counterpart of the TransitionShow played before a scene change: the new scene begins by
    // hiding the transition screen.
    playTransition("TransitionHide");
    const std::string& scene = Engine::current().sceneName();
    if (SoundManager* sound = SoundManager::Instance()) {
        if (scene == kMainScene) {
            sound->stop(kGameplayMusic);
            sound->play(kMenuMusic);
        } else {
            sound->stop(kMenuMusic);
            sound->play(kGameplayMusic);
        }
    }
    // This has to come before the steps below that show things. A rating pop-up in the list would
    // otherwise be opened by runStartCounterCheck and hidden again straight away.
    for (Node* n : disabledObjects)
        if (n) n->setActive(false);
    if (scene == kMainScene) runStartCounterCheck();
    if (scene == kCleaningScene)
        if (Node* element = node()->descendant(kCleaningFirstElement)) element->setActive(true);
    // Every scene that shows the counter starts with the balance (the main
    // menu's would otherwise show whatever its scene file says).
    showCoins();
    if (scene == kDoctorScene)
        if (Node* coins = Engine::current().find(kCoinsPath))
            coins->setAnchoredPosition({150, -50});
}

void MenuManager::runStartCounterCheck() {
    Rate::alreadyRated = Prefs::hasKey("alreadyRated") ? Prefs::getInt("alreadyRated") : 0;
    // Any stored value other than 0 ends the check for good, before the start count is even read.
    if (Rate::alreadyRated != 0) return;
    Rate::appStartedNumber = Prefs::getInt("appStartedNumber", 0);
    Log::info("appStartedNumber " + std::to_string(Rate::appStartedNumber));
    // A count of 5 does not ask yet, 6 does. This method only reads and resets the count; it does
    // not raise it.
    if (Rate::appStartedNumber > 5) {
        // The reset is stored and flushed before the pop-up opens, so closing the game without
        // answering does not bring the question back at the next start.
        Rate::appStartedNumber = 0;
        Prefs::setInt("appStartedNumber", 0);
        Prefs::flush();
        // The player has played a while without answering: ask now.
        if (Node* rate = node()->find(kRatePopUpPath)) ShowPopUpMenu(rate);
    }
}

// ------------------------------------------------------------ back key

void MenuManager::onFrame() {
    if (!Input::getButtonDown("Cancel")) return;
    Node* top = nullptr;
    // Searched from the back, so the last entry wins when several are showing: with a panel at
    // index 2 and a dialog at index 5, the dialog gets the key. The order of disabledObjects
    // therefore matters. activeInHierarchy passes over objects whose parent is hidden.
    for (auto it = disabledObjects.rbegin(); it != disabledObjects.rend(); ++it) {
        if (*it && (*it)->activeInHierarchy()) {
            top = *it;
            break;
        }
    }
    if (!top) {
        // With nothing open the key leads back to the main menu, and in the main menu itself it
        // does nothing more than log.
        if (Engine::current().sceneName() != kMainScene)
            LoadSceneAndShowTransitionScreen(kMainScene);
    } else {
        pressBackOn(*top);
    }
    Log::info("Back pressed");
}

void MenuManager::pressBackOn(Node& popUp) {
    // Bindings on the panel take precedence over its buttons, and the search below is then
    // skipped.
    if (const Menu* menu = popUp.get<Menu>(); menu && !menu->onBack.bindings.empty()) {
        menu->onBack.invoke();
        return;
    }
    // The button is chosen by the node's name, so renaming one of these two pop-ups would send the
    // key to ButtonExit instead.
    const char* path = popUp.name() == "PopUpDialog" ? "AnimationHolder/Body/ButtonsHolder/ButtonNo"
                       : popUp.name() == "PopUpMessage"
                           ? "AnimationHolder/Body/ButtonsHolder/ButtonOk"
                           : "AnimationHolder/Body/ButtonExit";
    Node* n = popUp.find(path);
    // A dialog that offers one answer gives that one.
    if (n && !n->activeSelf() && popUp.name() == "PopUpDialog")
        n = popUp.find("AnimationHolder/Body/ButtonsHolder/ButtonYes");
    // Pressing the panel's real button keeps the back key and a tap on the same path. If no button
    // is found, the key has no effect.
    if (auto* button = n ? n->get<Button>() : nullptr) button->press();
}

// ------------------------------------------------------------ scene flow

void MenuManager::LoadSceneAndShowTransitionScreen(std::string levelName) {
    Log::info("Scene to load 1: " + GlobalVariables::sceneToLoad);
    // Only the name is stored here; loadSceneBehindTransition reads it later. It is set before the
    // animation starts so that the load cannot pick up the previous target.
    GlobalVariables::sceneToLoad = levelName;
    Log::info("Scene to load 2: " + levelName);
    playTransition("TransitionShow");
}

void MenuManager::LoadScene(std::string levelName) {
    if (canLoad(levelName)) Engine::current().loadScene(levelName);
}

void MenuManager::LoadSceneAsync(std::string levelName) {
    if (canLoad(levelName)) Engine::current().loadSceneAsync(levelName);
}

void MenuManager::loadSceneBehindTransition() {
    // A copy, because the callback below may run after this method has returned and after
    // sceneToLoad has changed.
    const std::string wanted = GlobalVariables::sceneToLoad;
    // The callback handles a load that fails: the transition screen is hidden again, or the player
    // would be left behind it in the old scene.
    Engine::current().loadScene(wanted, [wanted] {
        Log::info("Could not open " + wanted + "; staying in " + Engine::current().sceneName());
        playTransition("TransitionHide");
    });
}

// True when the name has a scene file: "Splash" needs scenes/Splash.json. Both direct loaders ask
// here first and do nothing on false.
bool MenuManager::canLoad(const std::string& levelName) {
    if (levelName.empty()) {
        Log::info("Can't load scene: Level name to set");
        return false;
    }
    // The engine only finds out at the end of the frame; ask now so the
    // caller's scene stays and the reason is logged where it was asked for.
    if (!Assets::exists("scenes/" + levelName + ".json")) {
        Log::info("Can't load scene: Scene '" + levelName + "' is not in the game");
        return false;
    }
    return true;
}

// ------------------------------------------------------------ menus and pop-ups

void MenuManager::ShowMenu(Node* menu) {
    // This happens before the null check, so ShowMenu with null simply closes the current menu.
    // The old menu only gets its closing animation here; its node is not deactivated.
    if (currentMenu) currentMenu->setIsOpen(false);
    if (!menu) return;
    menu->setActive(true);
    currentMenu = menu->get<Menu>();
    if (currentMenu) currentMenu->setIsOpen(true);
}

void MenuManager::CloseMenu(Node* menu) {
    if (!menu) return;
    if (auto* m = menu->get<Menu>()) m->setIsOpen(false);
    // Hidden at once, unlike a pop-up, which HidePopUp leaves up for its closing animation.
    menu->setActive(false);
}

void MenuManager::ShowPopUpMenu(Node* menu) {
    if (!menu) return;
    menu->setActive(true);
    // The previous pop-up is not closed, so one can open on top of another. A node without a Menu
    // is still shown, but leaves currentPopUpMenu empty.
    currentPopUpMenu = menu->get<Menu>();
    if (currentPopUpMenu) currentPopUpMenu->setIsOpen(true);
}

void MenuManager::ClosePopUpMenu(Node* menu) {
    // Returns before the pop-up is gone: the node stays active until the routine has waited
    // kPopUpCloseSeconds, so code that runs right after this call still finds it active.
    startRoutine(&MenuManager::HidePopUp, menu);
}
void MenuManager::ClosePopUpFromDoctorMode(Node* menu) {
    ClosePopUpMenu(menu);
}

// The reference is taken by value because the routine goes on after its caller has returned.
Routine MenuManager::HidePopUp(NodeRef menu) {
    if (!menu) co_return;
    if (auto* m = menu->get<Menu>()) m->setIsOpen(false);
    // Gives the closing animation time to play; deactivating the node now would cut it off.
    co_await wait(kPopUpCloseSeconds);
    menu->setActive(false);
}

// Writes to the log and shows nothing on screen; ShowPopUpMessage is the visible one.
void MenuManager::ShowMessage(std::string message) {
    Log::info(message);
}

void MenuManager::setTitle(const TextPopUp& popUp, const std::string& title) {
    setLabel(*node(), popUp.title, title);
}

void MenuManager::showBody(const TextPopUp& popUp, const std::string& body) {
    // The text goes in before the panel opens, so the words of an earlier message do not flash up.
    setLabel(*node(), popUp.body, body);
    ShowPopUpMenu(node()->find(popUp.panel));
}

void MenuManager::ShowPopUpMessage(const std::string& title, const std::string& text) {
    setTitle(kMessage, title);
    showBody(kMessage, text);
}

// Sets the title without opening anything. Call it before ShowPopUpMessageCustomMessageText, which
// fills in the body and opens the pop-up; otherwise the title of the last message stays.
void MenuManager::ShowPopUpMessageTitleText(std::string title) {
    setTitle(kMessage, title);
}
void MenuManager::ShowPopUpMessageCustomMessageText(std::string text) {
    showBody(kMessage, text);
}

void MenuManager::ShowPopUpDialog(const std::string& title, const std::string& text) {
    setTitle(kDialog, title);
    showBody(kDialog, text);
}

// The same pair for the dialog: title first, then the body text, which opens it.
void MenuManager::ShowPopUpDialogTitleText(std::string title) {
    setTitle(kDialog, title);
}
void MenuManager::ShowPopUpDialogCustomMessageText(std::string text) {
    showBody(kDialog, text);
}

void MenuManager::EnableObject(Node* object) {
    if (object && !object->activeSelf()) object->setActive(true);
}

void MenuManager::DisableObject(Node* object) {
    if (object && object->activeSelf()) object->setActive(false);
}

void MenuManager::ButtonClickSound() {
    if (SoundManager* s = SoundManager::Instance()) s->play(kButtonClick);
}

void MenuManager::showCoins() {
    // Writes the balance straight into the label, with no counting up. Scenes without the label
    // are skipped.
    Node* n = Engine::current().find(kCoinLabelPath);
    if (auto* label = n ? n->get<Label>() : nullptr)
        label->text = std::to_string(GlobalVariables::coins);
}

// An award of 10 that brings the balance to 110 reads, before translation, "You have earned 10
// coins. Now you have: 110 coins."
std::string MenuManager::coinAwardText(int amount, int balance) {
    return trFormat("You have earned {0} coins. Now you have: {1} coins.", amount, balance);
}

// ------------------------------------------------------------ rewarded video

void MenuManager::ShowVideoReward() {
    AdsManager* ads = AdsManager::Instance();
    // Leaving before the flag is set means onDestroy has no request to withdraw.
    if (!ads) return;
    // Never cleared again, so a manager that has asked once tells the ads manager when it is
    // destroyed, even if the video ended long before.
    videoRequested_ = true;
    // The ads manager outlives scenes and drops its handlers when it goes.
    ads->ShowVideoReward([ads] { ads->OnReward(); });
}

void MenuManager::onDestroy() {
    // The handler set in onStart holds this manager's pointer, so it must be removed before the
    // manager is gone.
    App::setUnopenedHandler({});
    if (videoRequested_)
        if (AdsManager* ads = AdsManager::Instance()) ads->requesterGone();
}

void MenuManager::OpenPrivacyPolicyLink() {
    // The pop-up is looked up and opened only in the callback given to the gate, not when the
    // button is pressed.
    ParentalGate::ask([this] { ShowPopUpMenu(node()->find(kPrivacyPath)); });
}

}  // namespace ff
