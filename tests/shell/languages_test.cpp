// The main menu and its pop-ups in the player's language.
#include "platform/services/translation.h"
#include "platform/ui/label.h"
#include "shell/menu_manager.h"
#include "shell/shell_test.h"

namespace ff::test {
namespace {

// Picks German before the scene starts, then reads labels through shownText(), the text a player
// sees after translation, on the menu, the gate and a message pop-up. The teardown puts English
// back so the choice does not carry over into later tests.
class Languages : public ShellTest {
  protected:
    void TearDown() override { chooseLanguage(kLocale, "en"); }
    std::string shown(const std::string& path) const {
        return nodeAt(path)->get<Label>()->shownText();
    }
    const std::string kLocale = std::string(FF_BINARY_DIR) + "/locale";
};

TEST_F(Languages, InGermanTheMenuThePopUpsAndTheGateSpeakGerman) {
    ASSERT_TRUE(chooseLanguage(kLocale, "de"));
    startIn("MainScene");
    h->seconds(1.0f);
    EXPECT_EQ(shown("Canvas/PrivacyPolicyButton"), "Datenschutz");
    ASSERT_TRUE(h->tap("Canvas/PrivacyPolicyButton"));
    // rfind from position 0 can match only at the start, so this checks the prefix and leaves the
    // question's changing numbers out.
    EXPECT_EQ(
        shown("Canvas/PopUps/PopUpGate/AnimationHolder/Body/Question").rfind("Wie viel ist ", 0),
        0u);
    h->back();
    h->seconds(0.6f);

    menu().ShowPopUpMessage(MenuManager::kCoinAwardTitle, MenuManager::coinAwardText(10, 60));
    const std::string body = "Canvas/PopUps/PopUpMessage/AnimationHolder/Body/";
    EXPECT_EQ(shown(body + "HeaderHolder/TextHeader"), "Geschafft!");
    EXPECT_EQ(shown(body + "ContentHolder/TextBG/TextMessage"),
              "Du hast 10 Münzen verdient. Jetzt hast du 60 Münzen.");
}

}  // namespace
}  // namespace ff::test
