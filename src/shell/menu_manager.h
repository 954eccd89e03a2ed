#pragma once
// One per scene, on "Canvas": the per-scene set-up, the back key, scene
// changes through the transition, and the menus and pop-ups of the scene.
#include <array>
#include <string>
#include <vector>

#include "platform/scene/registry.h"
#include "platform/services/translation.h"

namespace ff {

class Menu;

class MenuManager : public Component {
  public:
    static constexpr const char* kPath = "Canvas";  // the scene's canvas, which holds the manager
    // The manager on kPath in the loaded scenes; nullptr if there is none.
    static MenuManager* ofScene();
    static constexpr const char* kTransitionPath = "Canvas/TransitionScreenHolder/AnimationHolder";
    static constexpr float kPopUpCloseSeconds = 0.5f;

    // The scene's pop-up panels: hidden at start; the back key works on them.
    std::vector<NodeRef> disabledObjects;
    Ref<Menu> currentMenu;
    Ref<Menu> currentPopUpMenu;

    // --- scene flow
    // Remembers the scene in GlobalVariables::sceneToLoad and plays the
    // covering half of the transition, whose LoadScene hook loads it.
    void LoadSceneAndShowTransitionScreen(std::string levelName);
    // Without the transition, at the end of this frame / in the background;
    // an empty or unknown name is logged and the scene stays.
    void LoadScene(std::string levelName);
    void LoadSceneAsync(std::string levelName);
    // Loads GlobalVariables::sceneToLoad behind the covering transition; a
    // scene that fails to load lifts the transition again on the current one.
    static void loadSceneBehindTransition();

    // --- menus and pop-ups (panels with a Menu and an "IsOpen" animator)
    // Closes the current menu's animation (it stays active), opens `menu`.
    void ShowMenu(Node* menu);
    // Closes and hides at once; nothing for no menu.
    void CloseMenu(Node* menu);
    void ShowPopUpMenu(Node* menu);
    // Starts HidePopUp: closing animation, hidden after kPopUpCloseSeconds.
    void ClosePopUpMenu(Node* menu);
    void ClosePopUpFromDoctorMode(Node* menu);
    // Only logs the message.
    void ShowMessage(std::string message);
    // Fills the message (dialog) pop-up's title and body, then shows it.
    void ShowPopUpMessage(const std::string& messageTitleText, const std::string& messageText);
    // Sets the title only; the pop-up is not shown.
    void ShowPopUpMessageTitleText(std::string messageTitleText);
    // Sets the body and shows the pop-up.
    void ShowPopUpMessageCustomMessageText(std::string messageText);
    void ShowPopUpDialog(const std::string& dialogTitleText, const std::string& dialogMessageText);
    void ShowPopUpDialogTitleText(std::string dialogTitleText);
    void ShowPopUpDialogCustomMessageText(std::string dialogMessageText);
    // Shows / hides a node that is not already so; nothing for no node.
    void EnableObject(Node* object);
    void DisableObject(Node* object);
    // Plays the click now, if sound is on.
    void ButtonClickSound();
    Routine HidePopUp(NodeRef menu);

    // --- rewarded video
    // Asks the advert manager for a video whose reward it keeps itself, so
    // that a reward earned after this scene has gone is still paid.
    void ShowVideoReward();
    // Behind the parental gate, shows the privacy policy that ships with
    // the game (the pop-up at kPrivacyPath).
    void OpenPrivacyPolicyLink();
    static constexpr const char* kPrivacyPath = "PopUps/PopUpPrivacy";

    static constexpr const char* kCoinsPath = "Canvas/Coins";
    static constexpr const char* kCoinLabelPath = "Canvas/Coins/Text";
    static constexpr const char* kRatePopUpPath = "PopUps/PopUpRate";  // below the manager
    static constexpr const char* kMainScene = "MainScene";
    static constexpr const char* kCleaningScene = "AquariumCleaning";
    static constexpr const char* kDoctorScene = "AquariumDoctor";
    // In the cleaning scene: its first child's first child, shown at the start.
    static constexpr std::array<std::size_t, 2> kCleaningFirstElement{0, 0};
    // Shows GlobalVariables::coins on the coin label, in decimal.
    static void showCoins();

    // The coin award wording shared by the modes, in the player's language.
    static std::string coinAwardText(int amount, int balance);
    static constexpr const char* kCoinAwardTitle = N_("Success!");

    static void describe(TypeInfo<MenuManager>& t);
    void onStart() override;
    void onFrame() override;
    void onDestroy() override;

  private:
    void runStartCounterCheck();
    void pressBackOn(Node& popUp);
    struct TextPopUp;
    static const TextPopUp kMessage, kDialog;
    void setTitle(const TextPopUp& popUp, const std::string& title);
    // Sets the body, then shows the pop-up.
    void showBody(const TextPopUp& popUp, const std::string& body);
    static bool canLoad(const std::string& levelName);
    bool videoRequested_ = false;
};

}  // namespace ff
