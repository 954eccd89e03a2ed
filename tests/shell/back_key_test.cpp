// The back key: it presses the closing button of the top pop-up, goes back
// to the main menu from a mode, and in the main menu only logs.
#include <ostream>

#include "platform/base/log.h"
#include "shell/menu_manager.h"
#include "shell/shell_test.h"

namespace ff::test {
namespace {

class BackKey : public ShellTest {};

TEST_F(BackKey, InAModeWithNoPopUpGoesBackToTheMainMenu) {
    startIn("AquariumDecoration");
    h->seconds(1.0f);
    Log::clear();
    h->back();
    EXPECT_TRUE(logHasInOrder({"Scene to load 1: ", "Scene to load 2: MainScene", "Back pressed"}));
    EXPECT_EQ(h->engine().sceneName(), "AquariumDecoration") << "the curtain comes down first";

    h->seconds(1.0f);
    EXPECT_TRUE(logHas("Scene to load 3: MainScene"));
    EXPECT_EQ(h->engine().sceneName(), "MainScene");
}

TEST_F(BackKey, InTheMainMenuWithNoPopUpOnlyLogs) {
    startIn("MainScene");
    h->seconds(1.0f);  // the first advert video has loaded and logged so
    Log::clear();
    h->back();
    h->seconds(1.0f);
    EXPECT_EQ(Log::texts(), std::vector<std::string>{"Back pressed"});
    EXPECT_EQ(h->engine().sceneName(), "MainScene");
}

struct PopUpCase {
    const char* name;
    std::vector<const char*> open;  // pop-ups below Canvas/PopUps, opened in this order
    const char* pressed;            // the one button the back key must press
};
std::ostream& operator<<(std::ostream& out, const PopUpCase& c) {
    return out << c.name;
}

class BackOnPopUps : public ShellTest, public ::testing::WithParamInterface<PopUpCase> {};

TEST_P(BackOnPopUps, PressesTheClosingButtonOfTheTopOne) {
    const PopUpCase& c = GetParam();
    startIn("MainScene");
    const std::vector<std::string> buttons = {
        "PopUpMessage/AnimationHolder/Body/ButtonsHolder/ButtonOk",
        "PopUpDialog/AnimationHolder/Body/ButtonsHolder/ButtonYes",
        "PopUpDialog/AnimationHolder/Body/ButtonsHolder/ButtonNo",
        "PopUpSettings/AnimationHolder/Body/ButtonExit",
        "PopUpRate/AnimationHolder/Body/ButtonExit",
        "PopUpFreeCoins/AnimationHolder/Body/ButtonExit",
        "PopUpPrivacy/AnimationHolder/Body/ButtonExit",
        "PopUpGate/AnimationHolder/Body/ButtonExit"};
    std::vector<int> clicks(buttons.size(), 0);
    for (std::size_t i = 0; i < buttons.size(); ++i)
        countClicks("Canvas/PopUps/" + buttons[i], clicks[i]);
    for (const char* popUp : c.open)
        menu().ShowPopUpMenu(nodeAt(std::string("Canvas/PopUps/") + popUp));
    h->frames(1);
    Log::clear();

    h->back();
    for (std::size_t i = 0; i < buttons.size(); ++i)
        EXPECT_EQ(clicks[i], buttons[i] == c.pressed ? 1 : 0) << buttons[i];
    EXPECT_TRUE(logHas("Back pressed"));
    EXPECT_EQ(h->engine().sceneName(), "MainScene");
}

INSTANTIATE_TEST_SUITE_P(
    PopUps, BackOnPopUps,
    ::testing::Values(
        PopUpCase{"Message",
                  {"PopUpMessage"},
                  "PopUpMessage/AnimationHolder/Body/ButtonsHolder/ButtonOk"},
        PopUpCase{
            "Dialog", {"PopUpDialog"}, "PopUpDialog/AnimationHolder/Body/ButtonsHolder/ButtonNo"},
        PopUpCase{"Settings", {"PopUpSettings"}, "PopUpSettings/AnimationHolder/Body/ButtonExit"},
        PopUpCase{"Rate", {"PopUpRate"}, "PopUpRate/AnimationHolder/Body/ButtonExit"},
        // The later one in the scene's list is on top, whichever opened last.
        PopUpCase{"DialogOverMessage",
                  {"PopUpDialog", "PopUpMessage"},
                  "PopUpDialog/AnimationHolder/Body/ButtonsHolder/ButtonNo"},
        PopUpCase{"RateOverSettings",
                  {"PopUpRate", "PopUpSettings"},
                  "PopUpRate/AnimationHolder/Body/ButtonExit"},
        PopUpCase{"Privacy", {"PopUpPrivacy"}, "PopUpPrivacy/AnimationHolder/Body/ButtonExit"},
        // A star tap leaves the rate pop-up closing under the gate.
        PopUpCase{"GateOverRate",
                  {"PopUpGate", "PopUpRate"},
                  "PopUpGate/AnimationHolder/Body/ButtonExit"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(BackKey, OnAPopUpWithoutAClosingButtonOnlyLogs) {
    startIn("MainScene");
    Node* settings = nodeAt("Canvas/PopUps/PopUpSettings");
    menu().ShowPopUpMenu(settings);
    settings->find("AnimationHolder/Body/ButtonExit")->destroy();
    h->seconds(1.0f);  // gone, and the first advert video has loaded and logged so
    Log::clear();
    h->back();
    h->seconds(1.0f);
    EXPECT_EQ(Log::texts(), std::vector<std::string>{"Back pressed"});
    EXPECT_TRUE(settings->activeSelf());
}

}  // namespace
}  // namespace ff::test
