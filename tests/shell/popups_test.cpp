// Menus and pop-ups: the text pop-ups get their words before they show,
// closing waits for the closing animation, and the scene set-up shows the
// balance.
#include <ostream>

#include "core/global_variables.h"
#include "platform/animation/animator.h"
#include "platform/base/log.h"
#include "platform/ui/label.h"
#include "shell/menu.h"
#include "shell/menu_manager.h"
#include "shell/shell_test.h"

namespace ff::test {
namespace {

// Opens and closes pop-ups through the menu manager and follows them frame by frame, then turns to
// the coin counter and to scene changes with and without the curtain. A panel has two states that
// can differ: its node is active or hidden, and its Menu is open or closed. Closing ends the open
// state at once, while the node stays active until the half second is over, and several tests look
// at the time in between. The message and dialog pop-ups run through the same tests by way of a
// table of paths and member functions.
class PopUps : public ShellTest {
  protected:
    // A wrong path gives a text that names it, so a comparison fails with a readable reason
    // instead of following a null pointer.
    std::string text(const std::string& path) const {
        Node* n = nodeAt(path);
        Label* l = n ? n->get<Label>() : nullptr;
        return l ? l->text : "(no label at " + path + ")";
    }
    // Both halves are needed: during the closing animation the node is still active although the
    // Menu is no longer open.
    bool isOpen(Node* panel) const { return panel->activeSelf() && panel->get<Menu>()->IsOpen(); }
};

// The message and the dialog work alike; only their paths and calls differ.
struct TextPopUp {
    const char* name;
    const char* panel;
    const char* title;
    const char* body;
    // Pointers to members must match the signatures exactly: show takes its texts by const
    // reference, the two below take theirs by value.
    void (MenuManager::*show)(const std::string&, const std::string&);
    void (MenuManager::*titleOnly)(std::string);
    void (MenuManager::*bodyAndShow)(std::string);
};
// Lets the test library print a failing case by its name rather than as raw bytes.
std::ostream& operator<<(std::ostream& out, const TextPopUp& c) {
    return out << c.name;
}

class TextPopUps : public PopUps, public ::testing::WithParamInterface<TextPopUp> {};

TEST_P(TextPopUps, ShowFillsBothLabelsAndReplacesThemWhenShownAgain) {
    const TextPopUp& p = GetParam();
    startIn("MainScene");
    Node* panel = nodeAt(p.panel);
    ASSERT_FALSE(panel->activeSelf()) << "pop-ups start hidden";

    // The sentence is built by the manager, but compared below with words written out in full, so
    // a change of wording is noticed.
    const std::string body = MenuManager::coinAwardText(10, 60);
    (menu().*p.show)(MenuManager::kCoinAwardTitle, body);
    EXPECT_TRUE(isOpen(panel));
    EXPECT_EQ(text(p.title), "Success!");
    EXPECT_EQ(text(p.body), "You have earned 10 coins. Now you have: 60 coins.");

    // Lets a second pass, so that the second call meets a panel that is already open and has to
    // replace its words there.
    h->seconds(1.0f);
    (menu().*p.show)("Again", "New words");
    EXPECT_TRUE(isOpen(panel));
    EXPECT_EQ(text(p.title), "Again");
    EXPECT_EQ(text(p.body), "New words");
}

TEST_P(TextPopUps, TitleAloneStaysHiddenUntilTheBodyShowsIt) {
    const TextPopUp& p = GetParam();
    startIn("MainScene");
    Node* panel = nodeAt(p.panel);
    (menu().*p.titleOnly)("Title");
    // A frame runs before the check, so a panel that opened one frame late would be caught as
    // well.
    h->frames(1);
    EXPECT_FALSE(panel->activeSelf());
    EXPECT_EQ(text(p.title), "Title");

    (menu().*p.bodyAndShow)("Body");
    EXPECT_TRUE(isOpen(panel));
    // The title set by the earlier call must survive the call that brings the body.
    EXPECT_EQ(text(p.title), "Title");
    EXPECT_EQ(text(p.body), "Body");
}

// Both panels are nested alike down to the last label, TextMessage or TextDialog. The names given
// here also become the test names, so they must differ and hold letters, digits or underscores.
INSTANTIATE_TEST_SUITE_P(
    Both, TextPopUps,
    ::testing::Values(
        TextPopUp{
            "Message", "Canvas/PopUps/PopUpMessage",
            "Canvas/PopUps/PopUpMessage/AnimationHolder/Body/HeaderHolder/TextHeader",
            "Canvas/PopUps/PopUpMessage/AnimationHolder/Body/ContentHolder/TextBG/TextMessage",
            &MenuManager::ShowPopUpMessage, &MenuManager::ShowPopUpMessageTitleText,
            &MenuManager::ShowPopUpMessageCustomMessageText},
        TextPopUp{"Dialog", "Canvas/PopUps/PopUpDialog",
                  "Canvas/PopUps/PopUpDialog/AnimationHolder/Body/HeaderHolder/TextHeader",
                  "Canvas/PopUps/PopUpDialog/AnimationHolder/Body/ContentHolder/TextBG/TextDialog",
                  &MenuManager::ShowPopUpDialog, &MenuManager::ShowPopUpDialogTitleText,
                  &MenuManager::ShowPopUpDialogCustomMessageText}),
    [](const auto& info) { return std::string(info.param.name); });

// Counted from the close: shown again at 0.25 s, still visible at 0.48 s, hidden at 0.51 s.
// Showing the panel again does not call off the hiding that is already under way.
TEST_F(PopUps, ClosingHidesAfterHalfASecondEvenIfShownAgainMeanwhile) {
    startIn("MainScene");
    Node* message = nodeAt("Canvas/PopUps/PopUpMessage");
    menu().ShowPopUpMessage("Hi", "there");
    h->seconds(1.0f);

    menu().ClosePopUpMenu(message);
    EXPECT_FALSE(message->get<Menu>()->IsOpen()) << "the closing animation starts at once";
    h->seconds(0.25f);
    menu().ShowPopUpMenu(message);
    h->seconds(0.23f);
    EXPECT_TRUE(message->activeSelf()) << "a frame before 0.5 s";
    h->seconds(0.03f);
    EXPECT_FALSE(message->activeSelf()) << "at 0.5 s the close finishes anyway";
}

TEST_F(PopUps, ClosingAnimationFitsInsideTheHalfSecond) {
    startIn("MainScene");
    Node* settings = nodeAt("Canvas/PopUps/PopUpSettings");
    menu().ShowPopUpMenu(settings);
    h->seconds(1.0f);
    auto* animator = settings->get<Animator>();
    EXPECT_EQ(animator->currentStateName(), "Open");

    menu().ClosePopUpMenu(settings);
    // Looks 0.05 s before the panel is hidden. A normalized time of 1 or more means the closing
    // clip has run through; a clip longer than half a second would be cut off by the hiding.
    h->seconds(0.45f);
    EXPECT_EQ(animator->currentStateName(), "Close");
    EXPECT_GE(animator->normalizedTime(), 1.0f) << "the panel has shrunk away before it is hidden";
    EXPECT_TRUE(settings->activeSelf());
}

TEST_F(PopUps, ShowMenuLeavesTheOldMenuToItsClosingAnimation) {
    startIn("MainScene");
    Node* a = nodeAt("Canvas/PopUps/PopUpSettings");
    Node* b = nodeAt("Canvas/PopUps/PopUpFreeCoins");
    menu().ShowMenu(a);
    h->frames(1);
    // Showing b closes a, but does not hide it: a stays active with its Menu closed, and
    // currentMenu moves on to b.
    menu().ShowMenu(b);
    EXPECT_TRUE(a->activeSelf());
    EXPECT_FALSE(a->get<Menu>()->IsOpen());
    EXPECT_TRUE(isOpen(b));
    EXPECT_EQ(menu().currentMenu, b->get<Menu>());

    menu().CloseMenu(b);
    EXPECT_FALSE(b->activeSelf()) << "CloseMenu hides at once";
    // A null panel must be accepted; getting past this call is the whole check.
    menu().CloseMenu(nullptr);
}

TEST_F(PopUps, PanelHooksHideByName) {
    startIn("MainScene");
    Node* settings = nodeAt("Canvas/PopUps/PopUpSettings");
    Node* coins = nodeAt("Canvas/PopUps/PopUpFreeCoins");
    menu().ShowPopUpMenu(settings);
    menu().ShowPopUpMenu(coins);
    Menu& panel = *settings->get<Menu>();
    // The hook called on one panel can hide another one by its name. A name that matches nothing,
    // as in the next line, must do no harm.
    panel.DisableObject("PopUpFreeCoins");
    panel.DisableObject("NoSuchThing");
    EXPECT_FALSE(coins->activeSelf());
    // Takes no name and hides the panel it is called on.
    panel.ResetObject();
    EXPECT_FALSE(settings->activeSelf());
}

struct CoinCase {
    const char* scene;
    bool moved;  // the doctor scene moves the counter
};
std::ostream& operator<<(std::ostream& out, const CoinCase& c) {
    return out << c.scene;
}

class CoinLabel : public PopUps, public ::testing::WithParamInterface<CoinCase> {};

TEST_P(CoinLabel, ShowsTheBalanceAtSetUp) {
    // The engine is made first and the balance set before the scene loads, so the label must pick
    // up 1234 during the scene's own set-up.
    engine();
    GlobalVariables::coins = 1234;
    ASSERT_TRUE(h->load(GetParam().scene));
    h->frames(1);
    EXPECT_EQ(text("Canvas/Coins/Text"), "1234");
    Vec2 at = nodeAt("Canvas/Coins")->anchoredPosition();
    if (GetParam().moved) {
        EXPECT_EQ(at, Vec2(150, -50));
    } else {
        // The other scenes must not have the counter at the doctor's position, otherwise the check
        // above would pass without any move.
        EXPECT_NE(at, Vec2(150, -50));
    }
}

INSTANTIATE_TEST_SUITE_P(Scenes, CoinLabel,
                         ::testing::Values(CoinCase{"AquariumDecoration", false},
                                           CoinCase{"AquariumDoctor", true},
                                           CoinCase{"MainScene", false}),
                         [](const auto& info) { return std::string(info.param.scene); });

// The 12345 guards against a thousands separator; no scene is needed to build the text.
TEST_F(PopUps, CoinAwardIsPlainDecimal) {
    EXPECT_EQ(MenuManager::coinAwardText(10, 60),
              "You have earned 10 coins. Now you have: 60 coins.");
    EXPECT_EQ(MenuManager::coinAwardText(5, 12345),
              "You have earned 5 coins. Now you have: 12345 coins.");
}

TEST_F(PopUps, SceneLoadsWithoutTheTransitionRefuseBadNames) {
    startIn("MainScene");
    // The whole log is compared below, so lines written during the start have to go first.
    Log::clear();
    // An empty name and an unknown one are refused with different messages, and the scene stays as
    // it was.
    menu().LoadScene("");
    menu().LoadSceneAsync("NoSuchScene");
    h->frames(2);
    EXPECT_EQ(Log::texts(), (std::vector<std::string>{
                                "Can't load scene: Level name to set",
                                "Can't load scene: Scene 'NoSuchScene' is not in the game"}));
    EXPECT_EQ(h->engine().sceneName(), "MainScene");

    // After two refusals a good name must still load, here within a single frame.
    menu().LoadScene("AquariumCleaning");
    h->frames(1);
    EXPECT_EQ(h->engine().sceneName(), "AquariumCleaning");
}

// A mode whose scene file is damaged: the curtain comes down, goes up again
// on the menu, and the menu answers as before.
TEST_F(PopUps, AModeThatFailsToLoadLiftsTheTransitionAgain) {
    engine("shell/fixtures/broken_mode");
    ASSERT_TRUE(h->load("Splash"));
    h->frames(1);
    ASSERT_TRUE(h->load("MainScene"));
    h->seconds(1.0f);
    ASSERT_TRUE(h->tap("Canvas/Modes/ModeCleaning"));
    // Long enough for the curtain to cover, the load to fail and the curtain to lift again.
    h->seconds(2.0f);
    EXPECT_EQ(h->engine().sceneName(), "MainScene");
    EXPECT_TRUE(logHas("Could not open AquariumCleaning; staying in MainScene"));
    EXPECT_EQ(nodeAt(MenuManager::kTransitionPath)->get<Animator>()->currentStateName(),
              "TransitionHide");

    // A second mode is opened to show that the failed load left nothing blocking the menu or later
    // scene changes.
    ASSERT_TRUE(h->tap("Canvas/Modes/ModeDecoration"));
    h->seconds(2.0f);
    EXPECT_EQ(h->engine().sceneName(), "AquariumDecoration");
}

// The curtain's splash is a cue of its timeline, heard as it comes down.
TEST_F(PopUps, TheCurtainSplashesAsItCovers) {
    startIn("MainScene");
    h->seconds(1.0f);
    // The splash may have sounded before, so the test compares counts instead of expecting exactly
    // one.
    const long before = timesPlayed("Splash");
    ASSERT_TRUE(h->tap("Canvas/Modes/ModeCleaning"));
    h->seconds(0.3f);
    EXPECT_EQ(timesPlayed("Splash"), before + 1);
    EXPECT_EQ(h->engine().sceneName(), "MainScene") << "still covering";
}

}  // namespace
}  // namespace ff::test
