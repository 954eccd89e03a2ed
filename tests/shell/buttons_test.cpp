// What every button of the shell's scenes owes a small child: it is big
// enough for a finger, it clicks, and it gives way while pressed.
#include "platform/animation/animator.h"
#include "platform/audio/headless_audio.h"
#include "platform/ui/button.h"
#include "shell/shell_test.h"

namespace ff::test {
namespace {

constexpr float kMinButtonWidth = 96;  // canvas units: 5 % of the screen's width

// The one button that stays silent on purpose: turning sound off.
constexpr const char* kSoundToggle = "SoundToggle";

class Buttons : public ShellTest, public ::testing::WithParamInterface<const char*> {};

TEST_P(Buttons, AreBigAndClick) {
    startIn(GetParam());
    Node& canvas = *nodeAt("Canvas");
    std::vector<Button*> buttons = canvas.getAllInChildren<Button>(true);
    ASSERT_GE(buttons.size(), 5u);
    // Sizes first, as the scene is made: pressing opens and closes panels.
    for (Button* b : buttons) {
        const Node& n = *b->node();
        const float scale = n.lossyScale().x / canvas.lossyScale().x;
        EXPECT_GE(n.rectSize().x * scale, kMinButtonWidth) << n.path();
    }
    std::vector<std::string> paths;
    for (Button* b : buttons)
        if (b->node()->name() != kSoundToggle) paths.push_back(b->node()->path());
    for (const std::string& path : paths) {
        // A mode button's curtain ends in another scene: come back for the rest.
        if (h->engine().sceneName() != GetParam()) startIn(GetParam());
        h->engine().headlessAudio().clearRecords();
        nodeAt(path)->get<Button>()->press();
        EXPECT_EQ(timesPlayed("ButtonClick"), 1) << path;
        h->frames(1);
    }
}

INSTANTIATE_TEST_SUITE_P(Scenes, Buttons, ::testing::Values("MainScene", "AquariumCleaning"));

class PressedButtons : public ShellTest {};

TEST_F(PressedButtons, GiveWayWhileHeldAndSpringBackOnRelease) {
    startIn("MainScene");
    h->seconds(1.0f);
    Animator& card = *nodeAt("Canvas/Modes/ModeDecoration")->get<Animator>();
    EXPECT_EQ(card.currentStateName(), "Idle");
    ASSERT_TRUE(h->pressOn("Canvas/Modes/ModeDecoration"));
    EXPECT_EQ(card.currentStateName(), "Pressed");
    h->frames(10);
    EXPECT_LT(card.node()->localScale().x, 0.95f);
    h->release();
    EXPECT_EQ(card.currentStateName(), "Released");
    h->seconds(0.3f);
    EXPECT_EQ(card.currentStateName(), "Idle");
}

}  // namespace
}  // namespace ff::test
