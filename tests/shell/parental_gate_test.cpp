// The grown-ups' gate: the privacy page and the store page only open after
// the sum asked for in words is typed on the keypad; wrong answers, the
// close button and the back key let nothing through, and bashing the keypad
// gets through only by the rarest chance.
#include <algorithm>
#include <functional>
#include <random>

#include "platform/base/app.h"
#include "platform/base/random.h"
#include "platform/scene/engine.h"
#include "platform/services/translation.h"
#include "platform/ui/button.h"
#include "platform/ui/label.h"
#include "platform/ui/scroll_view.h"
#include "platform/ui/ui_group.h"
#include "shell/menu_manager.h"
#include "shell/number_words.h"
#include "shell/parental_gate.h"
#include "shell/privacy_text.h"
#include "shell/shell_test.h"

namespace ff::test {
namespace {

constexpr const char* kGate = "Canvas/PopUps/PopUpGate";
constexpr const char* kPrivacy = "Canvas/PopUps/PopUpPrivacy";
constexpr const char* kStar3 =
    "Canvas/PopUps/PopUpRate/AnimationHolder/Body/ContentHolder/StarsHolder/StarBG3";
const std::string kKeys = std::string(kGate) + "/AnimationHolder/Body/Keys/";

class Gate : public ShellTest {
  protected:
    void SetUp() override {
        ShellTest::SetUp();
        startIn("MainScene");
        h->seconds(1.0f);  // the opening transition is out of the way
    }
    ParentalGate& gate() const { return *nodeAt(kGate)->get<ParentalGate>(); }
    bool gateOpen() const { return nodeAt(kGate)->activeSelf(); }
    std::string question() const {
        return nodeAt(std::string(kGate) + "/AnimationHolder/Body/Question")
            ->get<Label>()
            ->shownText();
    }
    std::string typed() const {
        return nodeAt(std::string(kGate) + "/AnimationHolder/Body/Answer/Text")->get<Label>()->text;
    }
    void type(const std::string& digits) {
        for (char d : digits) ASSERT_TRUE(h->tap(kKeys + "Key" + d));
        ASSERT_TRUE(h->tap(kKeys + "KeyOk"));
    }
    // The right sum, or one more than it.
    void answer(bool right) {
        type(std::to_string(gate().first() + gate().second() + (right ? 0 : 1)));
    }
    // The main menu again, without the rate prompt that later starts bring.
    void startWithoutRatePrompt() {
        h.reset();  // it saves its preferences as it goes
        writePrefs({{"alreadyRated", 1}});
        startIn("MainScene");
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
        EXPECT_EQ(typed(), "") << "a new question starts with an empty answer";

        answer(true);
        EXPECT_TRUE(c.through());
        h->seconds(0.6f);
        EXPECT_FALSE(gateOpen());
    }
}

TEST_F(Gate, TheKeypadTypesErasesAndHoldsThreeDigits) {
    ASSERT_TRUE(h->tap("Canvas/PrivacyPolicyButton"));
    const char* taps[] = {"Key1", "Key2", "KeyErase", "Key7", "Key0", "Key4"};
    const char* shown[] = {"1", "12", "1", "17", "170", "170"};
    for (std::size_t i = 0; i < std::size(taps); ++i) {
        ASSERT_TRUE(h->tap(kKeys + taps[i]));
        EXPECT_EQ(typed(), shown[i]) << "after " << taps[i];
    }
    for (int i = 0; i < 3; ++i) ASSERT_TRUE(h->tap(kKeys + "KeyErase"));
    const std::string asked = question();
    ASSERT_TRUE(h->tap(kKeys + "KeyOk"));
    EXPECT_EQ(question(), asked) << "an empty answer is no answer";
}

TEST_F(Gate, ThreeWrongAnswersRestTheKeypadThenANewQuestionComes) {
    ASSERT_TRUE(h->tap("Canvas/PrivacyPolicyButton"));
    for (int wrong = 1; wrong <= ParentalGate::kTries; ++wrong) {
        const std::string asked = question();
        answer(false);
        EXPECT_NE(question(), asked);
    }
    EXPECT_TRUE(gateOpen());
    EXPECT_TRUE(gate().paused());
    EXPECT_EQ(question().find(" plus "), std::string::npos) << "no question while it rests";
    auto* keys = nodeAt(std::string(kGate) + "/AnimationHolder/Body/Keys")->get<UIGroup>();
    EXPECT_FALSE(keys->interactable);

    // Not even the right answer, pressed by code past the greyed keys, counts now.
    const std::string sum = std::to_string(gate().first() + gate().second());
    for (char d : sum) gate().Key(d - '0');
    gate().Check();
    EXPECT_FALSE(nodeAt(kPrivacy)->activeSelf());

    // Closing and opening again does not cut the rest short.
    ASSERT_TRUE(h->tap(std::string(kGate) + "/AnimationHolder/Body/ButtonExit"));
    h->seconds(ParentalGate::kPauseSeconds / 2);
    ASSERT_TRUE(h->tap("Canvas/PrivacyPolicyButton"));
    EXPECT_TRUE(gate().paused());

    h->seconds(ParentalGate::kPauseSeconds / 2 + 0.1f);
    EXPECT_FALSE(gate().paused());
    EXPECT_TRUE(keys->interactable);
    EXPECT_NE(question().find(" plus "), std::string::npos);
    answer(true);
    EXPECT_TRUE(nodeAt(kPrivacy)->activeSelf());
}

TEST_F(Gate, ClosingItLetsNothingThroughEvenARightAnswerWhileItFades) {
    openRateAndTapAStar();
    const std::string sum = std::to_string(gate().first() + gate().second());
    h->back();
    type(sum);
    h->seconds(0.6f);
    EXPECT_FALSE(gateOpen());
    EXPECT_TRUE(App::openedUrls().empty());
}

TEST_F(Gate, EachOpeningAsksANewSumInWords) {
    std::string previous;
    for (int round = 0; round < 4; ++round) {
        ASSERT_TRUE(h->tap("Canvas/PrivacyPolicyButton"));
        EXPECT_NE(question(), previous);
        previous = question();
        EXPECT_EQ(question().find_first_of("0123456789"), std::string::npos)
            << "the numbers are written in words: " << question();
        EXPECT_GE(gate().first() + gate().second(), 100) << "three digits to type";
        EXPECT_LE(std::max(gate().first(), gate().second()), 99);
        ASSERT_TRUE(h->tap(std::string(kGate) + "/AnimationHolder/Body/ButtonExit"));
        h->seconds(0.6f);
    }
}

// A child bashing the keypad: random keys (the close key aside, so the run
// goes on) at three taps a second for forty seconds, many times over.
TEST_F(Gate, BashingTheKeypadGetsThroughInAtMostOneRunInAHundred) {
    const std::vector<std::string> keys = {"Key0", "Key1", "Key2", "Key3", "Key4",     "Key5",
                                           "Key6", "Key7", "Key8", "Key9", "KeyErase", "KeyOk"};
    constexpr int kRuns = 300, kTaps = 120;
    int through = 0, typed = 0;
    for (int run = 0; run < kRuns; ++run) {
        startWithoutRatePrompt();
        h->seconds(1.0f);
        Random::seed(1000 + run);
        std::mt19937 child(run);
        ASSERT_TRUE(h->tap("Canvas/PrivacyPolicyButton"));
        for (int t = 0; t < kTaps && !nodeAt(kPrivacy)->activeSelf(); ++t) {
            h->tap(kKeys + keys[std::uniform_int_distribution<std::size_t>(0, 11)(child)]);
            typed += !this->typed().empty();
            h->seconds(0.3f);
        }
        through += nodeAt(kPrivacy)->activeSelf();
    }
    ASSERT_GT(typed, kRuns * kTaps / 4) << "the taps reach the keypad";
    EXPECT_LE(through, kRuns / 100);
}

// A grown-up reads the two numbers in their own language and types the sum.
TEST_F(Gate, AGrownUpSolvesItInEveryLanguage) {
    const std::string locale = std::string(FF_BINARY_DIR) + "/locale";
    for (const char* language : {"en", "de", "fr", "es", "it", "pt", "nl", "pl", "tr", "ru"}) {
        SCOPED_TRACE(language);
        ASSERT_TRUE(chooseLanguage(locale, language));
        EXPECT_EQ(numberWordsLanguage(), language);
        startWithoutRatePrompt();
        h->seconds(1.0f);
        for (int round = 0; round < 5; ++round) {
            ASSERT_TRUE(h->tap("Canvas/PrivacyPolicyButton"));
            const std::string q = question();
            SCOPED_TRACE(q);
            // The longest number words found in the question, in their order.
            std::vector<int> found;
            for (std::size_t at = 0; at < q.size(); ++at) {
                int best = 0;
                std::size_t length = 0;
                for (int n = 1; n <= 99; ++n) {
                    const std::string w = numberInWords(n, language);
                    if (w.size() > length && q.compare(at, w.size(), w) == 0)
                        best = n, length = w.size();
                }
                if (best) found.push_back(best), at += length - 1;
            }
            ASSERT_EQ(found.size(), 2u);
            type(std::to_string(found[0] + found[1]));
            ASSERT_TRUE(nodeAt(kPrivacy)->activeSelf());
            h->seconds(0.6f);  // the gate has faded away from over the page
            ASSERT_TRUE(h->tap(std::string(kPrivacy) + "/AnimationHolder/Body/ButtonExit"));
            h->seconds(0.6f);
        }
    }
    chooseLanguage(locale, "en");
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
        // Has to follow startIn, which replaces the engine and its app, and come before the star
        // tap that leads to the store page.
        h->engine().app().storeHandler = c.storeHandler;
        openRateAndTapAStar();
        answer(true);
        // The whole list is compared, so one right answer must open exactly one address.
        EXPECT_EQ(App::openedUrls(), std::vector<std::string>{c.opened});
    }
}

// The privacy page scrolls by touch, by the mouse wheel and by the keys.
TEST_F(Gate, ThePrivacyPageScrollsDownToItsEnd) {
    const std::string page = std::string(kPrivacy) + "/AnimationHolder/Body/Page";
    struct Case {
        const char* name;
        std::function<void()> scrollDown;
    } cases[] = {
        {"drag",
         [&] {
             const Vec2 start = h->screenPointOf(page);
             h->press(start);
             for (int step = 1; step <= 10; ++step) h->moveTo(start + Vec2{0, 80.0f * step});
             h->release();
         }},
        {"wheel",
         [&] {
             for (int notch = 0; notch < 20; ++notch) h->scroll(-1);
         }},
        {"page down",
         [&] {
             for (int page = 0; page < 3; ++page) h->scroll(-6);
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        startIn("MainScene");
        h->seconds(1.0f);
        ASSERT_TRUE(h->tap("Canvas/PrivacyPolicyButton"));
        answer(true);
        h->seconds(1.0f);
        auto* scroll = nodeAt(page)->get<ScrollView>();
        ASSERT_FLOAT_EQ(scroll->normalizedPosition().y, 1.0f) << "it opens at the top";
        c.scrollDown();
        h->seconds(2.0f);
        EXPECT_NEAR(scroll->normalizedPosition().y, 0.0f, 1e-3f) << "down to its last paragraph";
    }
    h->scroll(2);
    h->frames(1);
    EXPECT_GT(nodeAt(page)->get<ScrollView>()->normalizedPosition().y, 0.0f) << "and back up";
}

// One label, its paragraphs parted by one empty line each, so the gaps are
// even whatever the paragraphs' lengths in a language; the last names the
// build's contact address, or nothing made up.
TEST_F(Gate, ThePrivacyPageIsEvenlySpacedAndEndsWithTheBuildsContactAddress) {
    const std::string page = std::string(kPrivacy) + "/AnimationHolder/Body/Page/Content/Text";
    const std::string built = PrivacyText::address;
    for (const char* address : {"", "games@example.org"}) {
        SCOPED_TRACE(address);
        PrivacyText::address = address;
        startIn("MainScene");
        h->seconds(1.0f);
        ASSERT_TRUE(h->tap("Canvas/PrivacyPolicyButton"));
        answer(true);
        const std::string shown = nodeAt(page)->get<Label>()->shownText();
        std::vector<std::string> paragraphs;
        for (std::size_t at = 0, end; at <= shown.size(); at = end + 2) {
            end = std::min(shown.find("\n\n", at), shown.size());
            paragraphs.push_back(shown.substr(at, end - at));
        }
        for (const std::string& paragraph : paragraphs) {
            EXPECT_FALSE(paragraph.empty() || paragraph.front() == '\n') << shown;
        }
        if (*address) {
            ASSERT_EQ(paragraphs.size(), 6u) << shown;
            EXPECT_EQ(paragraphs.back(), std::string("Questions about this page: ") + address);
        } else {
            ASSERT_EQ(paragraphs.size(), 5u) << "no address made up: " << shown;
        }
    }
    PrivacyText::address = built;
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
        if (n->name() == "Keys") continue;  // the gate's own answers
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
