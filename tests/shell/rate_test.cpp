// The rate pop-up: a star tap lights the stars up to it, asks a grown-up
// before the store page opens, closes the pop-up and remembers the answer;
// "no" remembers it too.
#include "shell/rate.h"
#include "platform/animation/animator.h"
#include "platform/base/app.h"
#include "platform/storage/prefs.h"
#include "platform/ui/image.h"
#include "shell/menu.h"
#include "shell/menu_manager.h"
#include "shell/parental_gate.h"
#include "shell/shell_test.h"

namespace ff::test {
namespace {

// Taps the stars, the gate and the exit button of the rate pop-up, and checks the lit stars, the
// moment of closing and the stored answer. A star tap lights the stars and brings up the gate,
// while the pop-up itself closes shortly after; whether the game counts as rated is decided at the
// gate. The exit button skips the gate and stores the answer directly.
constexpr const char* kRate = "Canvas/PopUps/PopUpRate";

class RatePopUp : public ShellTest {
  protected:
    void openRate() {
        startIn("MainScene");
        h->seconds(1.0f);
        menu().ShowPopUpMenu(nodeAt(kRate));
        h->seconds(1.0f);  // every star has popped in
    }
    std::string star(int k) const {
        return std::string(kRate) + "/AnimationHolder/Body/ContentHolder/StarsHolder/StarBG" +
               std::to_string(k);
    }
    // Entry 0 belongs to star 1, so a tap on star 3 gives three times true, then twice false. The
    // image sits on a child of the tapped node: StarBG3 holds Star3.
    std::vector<bool> lit() const {
        std::vector<bool> out;
        for (int k = 1; k <= 5; ++k)
            out.push_back(nodeAt(star(k) + "/Star" + std::to_string(k))->get<Image>()->enabled());
        return out;
    }
    Node& popUp() const { return *nodeAt(kRate); }
};

TEST_F(RatePopUp, StarTapLightsUpToItAsksAGrownUpThenCloses) {
    openRate();
    ASSERT_TRUE(h->tap(star(3)));
    EXPECT_EQ(lit(), (std::vector<bool>{true, true, true, false, false}));
    Node* gate = nodeAt("Canvas/PopUps/PopUpGate");
    EXPECT_TRUE(gate->activeSelf());
    EXPECT_TRUE(App::openedUrls().empty()) << "only the gate opens the store page";
    EXPECT_TRUE(popUp().get<Menu>()->IsOpen()) << "the gate asks before the pop-up starts closing";

    // The tap itself still lands, but the rating stays at three stars.
    ASSERT_TRUE(h->tap(star(5)));
    EXPECT_EQ(lit(), (std::vector<bool>{true, true, true, false, false}))
        << "a second tap does nothing";

    h->seconds(0.5f);
    EXPECT_FALSE(popUp().get<Menu>()->IsOpen());
    EXPECT_TRUE(popUp().activeSelf());
    h->seconds(0.5f);
    EXPECT_FALSE(popUp().activeSelf());
}

// Whether the prompt is used up depends on the grown-up, not on the star tap.
TEST_F(RatePopUp, OnlyPassingTheGateMarksTheGameRated) {
    // The closed gate comes first because it must leave 0 behind; a passed gate stores 1, and the
    // next round would fail its starting check.
    for (bool passed : {false, true}) {
        SCOPED_TRACE(passed ? "passed" : "closed");
        openRate();
        ASSERT_TRUE(h->tap(star(4)));
        const auto ratedOnDisk = [this] {
            const nlohmann::json prefs = prefsOnDisk();
            // The type is checked first because value throws on anything but an object. A missing
            // key or missing preferences count as 0, not rated.
            return prefs.is_object() ? prefs.value("alreadyRated", 0) : 0;
        };
        EXPECT_EQ(Rate::alreadyRated, 0);
        EXPECT_EQ(ratedOnDisk(), 0);
        auto* gate = nodeAt("Canvas/PopUps/PopUpGate")->get<ParentalGate>();
        if (passed) {
            // Types the sum digit by digit, as on the keypad: 7 and 8 would give 15, so Key(1) and
            // then Key(5).
            for (char d : std::to_string(gate->first() + gate->second())) gate->Key(d - '0');
            gate->Check();
        } else {
            gate->Close();
        }
        h->seconds(2.0f);
        EXPECT_EQ(Rate::alreadyRated, passed ? 1 : 0);
        EXPECT_EQ(ratedOnDisk(), passed ? 1 : 0);
    }
}

TEST_F(RatePopUp, NoThanksRemembersTheAnswerAndCloses) {
    openRate();
    ASSERT_TRUE(h->tap(kRate + std::string("/AnimationHolder/Body/ButtonExit")));
    // Read right after the tap with no time passing, so the answer must be on disk before the
    // pop-up has closed.
    EXPECT_EQ(prefsOnDisk()["alreadyRated"], 1);
    EXPECT_TRUE(App::openedUrls().empty());
    EXPECT_EQ(lit(), std::vector<bool>(5, false));
    h->seconds(0.5f);
    EXPECT_FALSE(popUp().activeSelf());
}

TEST_F(RatePopUp, ShowRateMenuPlaysItsOpening) {
    startIn("MainScene");
    menu().ShowPopUpMenu(nodeAt(kRate));
    // Lets the first opening get well past its start; without this wait the small normalized time
    // below would not prove a replay.
    h->seconds(1.0f);
    popUp().get<Rate>()->ShowRateMenu();
    EXPECT_EQ(popUp().get<Animator>()->currentStateName(), "Open");
    EXPECT_LT(popUp().get<Animator>()->normalizedTime(), 0.1f) << "from its start";
}

}  // namespace
}  // namespace ff::test
