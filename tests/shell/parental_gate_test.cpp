// The grown-ups' gate: the privacy page and the store page only open after
// the number asked for in words is tapped; wrong answers, the close button
// and the back key let nothing through.
#include <algorithm>
#include <functional>
#include <set>

#include "platform/base/app.h"
#include "platform/scene/engine.h"
#include "platform/ui/button.h"
#include "platform/ui/label.h"
#include "platform/ui/scroll_view.h"
#include "shell/menu_manager.h"
#include "shell/parental_gate.h"
#include "shell/shell_test.h"

namespace ff::test {
namespace {

constexpr const char* kGate = "Canvas/PopUps/PopUpGate";
constexpr const char* kPrivacy = "Canvas/PopUps/PopUpPrivacy";
constexpr const char* kStar3 =
    "Canvas/PopUps/PopUpRate/AnimationHolder/Body/ContentHolder/StarsHolder/StarBG3";

class Gate : public ShellTest {
  protected:
    void SetUp() override {
        ShellTest::SetUp();
        startIn("MainScene");
        h->seconds(1.0f);  // the opening transition is out of the way
    }
    ParentalGate& gate() const { return *nodeAt(kGate)->get<ParentalGate>(); }
    bool gateOpen() const { return nodeAt(kGate)->activeSelf(); }
    std::string digitButton(int b) const {
        return std::string(kGate) + "/AnimationHolder/Body/Digits/Digit" + std::to_string(b);
    }
    std::string question() const {
        return nodeAt(std::string(kGate) + "/AnimationHolder/Body/Question")->get<Label>()->text;
    }
    // Taps the button with the asked digit (right) or the next one (wrong).
    void answer(bool right) {
        const int b = gate().buttonShowing(gate().askedDigit());
        ASSERT_GT(b, 0);
        ASSERT_TRUE(h->tap(digitButton(right ? b : b % ParentalGate::kDigits + 1)));
    }
    void openRateAndTapAStar() {
        menu().ShowPopUpMenu(nodeAt("Canvas/PopUps/PopUpRate"));
        h->seconds(1.0f);
        ASSERT_TRUE(h->tap(kStar3));
        h->seconds(1.0f);  // the gate is up, the rate pop-up has gone
    }
};

TEST_F(Gate, AWrongAnswerBlocksTheLinkTheRightOneLetsItThrough) {
    struct Case {
        const char* name;
        std::function<void()> ask;
        std::function<bool()> through;  // the privacy page shows, or an address opened
    } cases[] = {
        {"privacy page", [this] { ASSERT_TRUE(h->tap("Canvas/PrivacyPolicyButton")); },
         [this] { return nodeAt(kPrivacy)->activeSelf(); }},
        {"store page", [this] { openRateAndTapAStar(); },
         [] { return !App::openedUrls().empty(); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        startIn("MainScene");
        h->seconds(1.0f);
        c.ask();
        ASSERT_TRUE(gateOpen());
        EXPECT_FALSE(c.through());

        answer(false);
        EXPECT_FALSE(c.through());
        EXPECT_TRUE(gateOpen()) << "two more tries";

        answer(true);
        EXPECT_TRUE(c.through());
        h->seconds(0.6f);
        EXPECT_FALSE(gateOpen());
    }
}

TEST_F(Gate, AWrongAnswerAsksANewQuestionAndTheThirdCloses) {
    ASSERT_TRUE(h->tap("Canvas/PrivacyPolicyButton"));
    for (int wrong = 1; wrong <= ParentalGate::kTries; ++wrong) {
        const int asked = gate().askedDigit();
        answer(false);
        if (wrong < ParentalGate::kTries) {
            EXPECT_TRUE(gateOpen());
            EXPECT_NE(gate().askedDigit(), asked);
        }
    }
    h->seconds(0.6f);
    EXPECT_FALSE(gateOpen());
    EXPECT_FALSE(nodeAt(kPrivacy)->activeSelf());
}

TEST_F(Gate, ClosingItLetsNothingThroughEvenARightTapWhileItFades) {
    openRateAndTapAStar();
    const int right = gate().buttonShowing(gate().askedDigit());
    h->back();
    ASSERT_TRUE(h->tap(digitButton(right)));
    h->seconds(0.6f);
    EXPECT_FALSE(gateOpen());
    EXPECT_TRUE(App::openedUrls().empty());
}

TEST_F(Gate, EachOpeningAsksANewQuestionOverShuffledDigits) {
    std::set<std::vector<std::string>> layouts;
    int previous = 0;
    for (int round = 0; round < 4; ++round) {
        ASSERT_TRUE(h->tap("Canvas/PrivacyPolicyButton"));
        EXPECT_NE(gate().askedDigit(), previous);
        previous = gate().askedDigit();
        std::vector<std::string> shown;
        for (int b = 1; b <= ParentalGate::kDigits; ++b)
            shown.push_back(nodeAt(digitButton(b) + "/Text")->get<Label>()->text);
        EXPECT_TRUE(std::is_permutation(
            shown.begin(), shown.end(),
            std::vector<std::string>{"1", "2", "3", "4", "5", "6", "7", "8", "9"}.begin()));
        EXPECT_EQ(question().find_first_of("0123456789"), std::string::npos)
            << "the number is written in words: " << question();
        layouts.insert(shown);
        ASSERT_TRUE(h->tap(std::string(kGate) + "/AnimationHolder/Body/ButtonExit"));
        h->seconds(0.6f);
    }
    EXPECT_GT(layouts.size(), 1u) << "the digits move between openings";
}

TEST_F(Gate, TheStorePageFallsBackToTheHomePageWithoutASoftwareCentre) {
    struct Case {
        bool storeHandler;
        const char* opened;
    } cases[] = {{true, "appstream:org.fin_friends.FinFriends"},
                 {false, "https://fin-friends.org/"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.opened);
        startIn("MainScene");
        h->seconds(1.0f);
        h->engine().app().storeHandler = c.storeHandler;
        openRateAndTapAStar();
        answer(true);
        EXPECT_EQ(App::openedUrls(), std::vector<std::string>{c.opened});
    }
}

TEST_F(Gate, ThePrivacyPageScrollsDownToItsEnd) {
    ASSERT_TRUE(h->tap("Canvas/PrivacyPolicyButton"));
    answer(true);
    h->seconds(1.0f);
    const std::string page = std::string(kPrivacy) + "/AnimationHolder/Body/Page";
    auto* scroll = nodeAt(page)->get<ScrollView>();
    ASSERT_FLOAT_EQ(scroll->normalizedPosition().y, 1.0f) << "it opens at the top";

    const Vec2 start = h->screenPointOf(page);
    h->press(start);
    for (int step = 1; step <= 10; ++step) h->moveTo(start + Vec2{0, 80.0f * step});
    h->release();
    h->seconds(2.0f);
    EXPECT_NEAR(scroll->normalizedPosition().y, 0.0f, 1e-3f) << "dragged up to its last paragraph";
}

// Every control of the main menu and its pop-ups, pressed without going
// through the gate, opens nothing outside the game.
TEST_F(Gate, NoControlOpensALinkWithoutIt) {
    std::vector<Button*> buttons;
    std::vector<Node*> stack;
    for (const auto& root : h->engine().roots()) stack.push_back(root.get());
    while (!stack.empty()) {
        Node* n = stack.back();
        stack.pop_back();
        if (n->name() == "Digits") continue;  // the gate's own answers
        if (auto* b = n->get<Button>()) buttons.push_back(b);
        for (const auto& child : n->children()) stack.push_back(child.get());
    }
    ASSERT_GT(buttons.size(), 10u);
    // All in one go: the mode buttons change the scene after their curtain.
    for (Button* b : buttons) b->press();
    h->seconds(0.6f);
    ASSERT_EQ(h->engine().sceneName(), "MainScene");
    EXPECT_TRUE(App::openedUrls().empty());
    EXPECT_FALSE(nodeAt(kPrivacy)->activeSelf());
}

}  // namespace
}  // namespace ff::test
