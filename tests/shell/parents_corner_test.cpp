// The parents' corner: reached from the main menu's small button through the
// gate; the levels, the language and the free-coins card apply at once and
// are kept for the next start.
#include "shell/parents_corner.h"
#include "platform/audio/headless_audio.h"
#include "platform/services/translation.h"
#include "platform/ui/label.h"
#include "shell/menu_manager.h"
#include "shell/parental_gate.h"
#include "shell/shell_test.h"
#include "shell/sound_manager.h"

namespace ff::test {
namespace {

constexpr const char* kCorner = "Canvas/PopUps/PopUpParents";
const std::string kBody = std::string(kCorner) + "/AnimationHolder/Body/";

class Corner : public ShellTest {
  protected:
    void SetUp() override {
        ShellTest::SetUp();
        ParentsCorner::localeDir = std::string(FF_BINARY_DIR) + "/locale";
        ParentsCorner::languageFixed = false;
        chooseLanguage(ParentsCorner::localeDir, "en");
        SoundManager::musicVolume = SoundManager::effectsVolume = 100;
    }
    void TearDown() override { chooseLanguage(ParentsCorner::localeDir, "en"); }
    // The main menu, then the corner as a grown-up opens it.
    void openCorner() {
        startIn("MainScene");
        h->seconds(1.0f);
        ASSERT_TRUE(h->tap("Canvas/ParentsCornerButton"));
        ASSERT_FALSE(nodeAt(kCorner)->activeSelf()) << "the gate comes first";
        auto* gate = nodeAt("Canvas/PopUps/PopUpGate")->get<ParentalGate>();
        for (char d : std::to_string(gate->first() + gate->second())) gate->Key(d - '0');
        gate->Check();
        h->seconds(1.0f);
        ASSERT_TRUE(nodeAt(kCorner)->activeSelf());
    }
    std::string shown(const std::string& path) const {
        return nodeAt(path)->get<Label>()->shownText();
    }
    // The level the last button click was played at.
    float clickVolume() const {
        float volume = -1;
        for (const auto& e : h->engine().headlessAudio().played())
            if (e.clip == "ButtonClick") volume = e.volume;
        return volume;
    }
};

TEST_F(Corner, TheLevelsApplyAtOnceAndAreKept) {
    openCorner();
    EXPECT_EQ(shown(kBody + "Music/Value"), "100 %");
    ASSERT_TRUE(h->tap(kBody + "Music/Down"));
    ASSERT_TRUE(h->tap(kBody + "Music/Down"));
    EXPECT_EQ(shown(kBody + "Music/Value"), "50 %");
    EXPECT_FLOAT_EQ(sound().menuMusic->gain, 0.5f);
    EXPECT_FLOAT_EQ(sound().buttonClick->gain, 1.0f) << "the effects keep theirs";

    const float full = clickVolume();
    for (int i = 0; i < 5; ++i) ASSERT_TRUE(h->tap(kBody + "Effects/Down"));
    EXPECT_EQ(shown(kBody + "Effects/Value"), "0 %") << "no lower than silence";
    ASSERT_TRUE(h->tap(kBody + "Effects/Up"));
    EXPECT_EQ(shown(kBody + "Effects/Value"), "25 %");
    EXPECT_EQ(clickVolume(), 0.0f) << "its own click came before it";
    ASSERT_TRUE(h->tap(kBody + "Music/Up"));
    EXPECT_NEAR(clickVolume(), full * 0.25f, 1e-4f) << "the very next click is quieter";

    SoundManager::musicVolume = SoundManager::effectsVolume = 100;
    startIn("MainScene");
    EXPECT_EQ(SoundManager::musicVolume, 75);
    EXPECT_EQ(SoundManager::effectsVolume, 25);
    EXPECT_FLOAT_EQ(sound().menuMusic->gain, 0.75f);
}

TEST_F(Corner, TheLanguageAppliesAtOnceAndIsKeptUnlessTheCommandLineChoseOne) {
    openCorner();
    EXPECT_EQ(shown(kBody + "Language/Value/Text"), "Like the computer");
    ASSERT_TRUE(h->tap(kBody + "Language/Value"));
    EXPECT_EQ(shown(kBody + "Language/Value/Text"), "English");
    ASSERT_TRUE(h->tap(kBody + "Language/Value"));
    EXPECT_EQ(shown(kBody + "Language/Value/Text"), "Deutsch");
    EXPECT_EQ(shown("Canvas/PrivacyPolicyButton"), "Datenschutz") << "at once";

    chooseLanguage(ParentsCorner::localeDir, "en");
    startIn("MainScene");
    EXPECT_EQ(shown("Canvas/PrivacyPolicyButton"), "Datenschutz") << "kept";

    chooseLanguage(ParentsCorner::localeDir, "fr");
    ParentsCorner::languageFixed = true;  // --lang fr
    startIn("MainScene");
    EXPECT_EQ(shown("Canvas/PrivacyPolicyButton"), "Confidentialité");
}

TEST_F(Corner, TheFreeCoinsCardGoesAtOnceAndStaysAwayInEveryScene) {
    openCorner();
    ASSERT_TRUE(nodeAt("Canvas/FreeCoinsButton")->activeSelf());
    ASSERT_TRUE(h->tap(kBody + "FreeCoins/Value"));
    EXPECT_EQ(shown(kBody + "FreeCoins/Value/Text"), "Off");
    EXPECT_FALSE(nodeAt("Canvas/FreeCoinsButton")->activeSelf());
    for (const char* scene : {"MainScene", "AquariumCleaning", "AquariumDecoration"}) {
        SCOPED_TRACE(scene);
        startIn(scene);
        EXPECT_FALSE(nodeAt("Canvas/FreeCoinsButton")->activeSelf());
    }
}

}  // namespace
}  // namespace ff::test
