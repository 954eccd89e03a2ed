// Coin awards a child can see and hear in every scene that has the counter:
// the counter holds the old balance until the flying coins land, counts up
// to the new one with the jingle, and a hidden counter shows for the moment.
#include <ostream>

#include "core/global_variables.h"
#include "doctor/patient_done.h"
#include "platform/audio/headless_audio.h"
#include "platform/services/local_ad_service.h"
#include "platform/ui/label.h"
#include "shell/coin_reward.h"
#include "shell/menu_manager.h"
#include "shell/shell_test.h"

namespace ff::test {
namespace {

// Drives a real award in a scene, steps the clock in spans taken from CoinReward's own timing
// constants, and reads the counter label, the flying coins and the sound records at each stage.
// CoinRewards holds the readers and the video walk-through. EveryAward runs one timeline over a
// table of scenes and ways to earn, while the last test changes GlobalVariables::coins directly to
// overlap and interrupt shows. Each test sets the balance only after starting its scene, then lets
// a frame pass before it measures.
constexpr const char* kCounter = "Canvas/Coins";
constexpr const char* kFreeCoins = "Canvas/PopUps/PopUpFreeCoins";
constexpr const char* kWatchVideo =
    "Canvas/PopUps/PopUpFreeCoins/AnimationHolder/Body/ButtonsHolder/ButtonWatchVideo";
constexpr const char* kCloseAd = "AdCard/Card/ButtonClose";
// Seconds from the start of a show until the flying coins land; kCounted adds the count-up after
// it.
constexpr float kLanding =
    CoinReward::kOpenSeconds + CoinReward::kBurstSeconds + CoinReward::kFlySeconds;
constexpr float kCounted = kLanding + CoinReward::kCountSeconds;

class CoinRewards : public ShellTest {
  public:
    // The number the player reads: the counting label while it counts, else the balance.
    std::string shown() const {
        // Count is looked up first, so the running number is preferred over the balance; with
        // neither node found, the returned text matches no expected number.
        Node* count = h->node("Canvas/Coins/Count");
        Node* label = count ? count : h->node("Canvas/Coins/Text");
        return label ? label->get<Label>()->text : "(no counter showing)";
    }
    bool counterShowing() const { return h->node(kCounter) != nullptr; }
    bool popUpOpen() const {
        for (const auto& p : nodeAt("Canvas/PopUps")->children())
            if (p->activeSelf()) return true;
        return false;
    }
    int flyingCoins() const {
        int n = 0;
        // The conditional covers the whole && expression, so a coin node that still exists but is
        // inactive adds nothing.
        for (const auto& c : nodeAt("Canvas/CoinReward")->children())
            n += c->name().starts_with("Coin") && c->activeSelf() ? 1 : 0;
        return n;
    }

    // Public, as the free function video() calls it from outside the class. A failed ASSERT here
    // only leaves this function, so callers must check for fatal failures themselves.
    void watchVideo() {
        LocalAdService& ads = *h->engine().system<LocalAdService>();
        menu().ShowPopUpMenu(nodeAt(kFreeCoins));
        h->seconds(1.0f);
        ASSERT_TRUE(ads.isLoaded());
        ASSERT_TRUE(h->tap(kWatchVideo));
        h->seconds(ads.countdownSeconds + 0.1f);
        ASSERT_TRUE(h->tap(kCloseAd));
    }
};

struct Award {
    const char* name;
    const char* scene;
    int amount;
    bool counterHidden;  // the scene hides its counter outside awards
    void (*give)(CoinRewards&);
};
std::ostream& operator<<(std::ostream& out, const Award& a) {
    return out << a.name;
}

void video(CoinRewards& t) {
    t.watchVideo();
}
void patient(CoinRewards&) {
    patientDone();
}

class EveryAward : public CoinRewards, public ::testing::WithParamInterface<Award> {
  protected:
    void give() { GetParam().give(*this); }
};

TEST_P(EveryAward, CounterHoldsTheOldTotalUntilTheCoinsLandThenCountsUpWithTheJingle) {
    const Award& a = GetParam();
    startIn(a.scene);
    GlobalVariables::coins = 40;
    h->frames(1);
    h->engine().headlessAudio().clearRecords();
    EXPECT_EQ(counterShowing(), !a.counterHidden);

    ASSERT_NO_FATAL_FAILURE(give());
    // From 40, a video gives 140 and the patient 45.
    const std::string total = std::to_string(40 + a.amount);
    ASSERT_EQ(GlobalVariables::coins, 40 + a.amount);
    h->frames(1);
    EXPECT_TRUE(counterShowing()) << "the award is shown even where the counter hides";
    EXPECT_EQ(shown(), "40");
    EXPECT_EQ(timesPlayed("Fanfare"), 1);

    h->seconds(CoinReward::kOpenSeconds + CoinReward::kBurstSeconds);
    EXPECT_GT(flyingCoins(), 0);
    EXPECT_EQ(shown(), "40") << "nothing counted before a coin lands";
    EXPECT_EQ(timesPlayed("CoinJingle"), 0);

    h->seconds(CoinReward::kFlySeconds + CoinReward::kCountSeconds / 2);
    EXPECT_EQ(timesPlayed("CoinJingle"), 1);
    // Halfway through the count the number must lie strictly between both totals: 41 to 139 for a
    // video, 41 to 44 for the patient.
    const int midway = std::stoi(shown());
    EXPECT_GT(midway, 40);
    EXPECT_LT(midway, 40 + a.amount);

    h->seconds(CoinReward::kCountSeconds / 2 + 0.1f);
    EXPECT_EQ(shown(), total);
    EXPECT_EQ(flyingCoins(), 0);
    h->seconds(CoinReward::kHoldSeconds);
    EXPECT_EQ(timesPlayed("CoinJingle"), 1);
    EXPECT_TRUE(counterShowing()) << "the new total stays in view while the pop-up is open";
    EXPECT_EQ(shown(), total);

    // Closed with the back key, one pop-up after another: the counter goes back to its place.
    for (int i = 0; i < 3 && popUpOpen(); ++i) {
        // The bound of three ends the loop even if a pop-up stays open, and the assertion after it
        // then fails.
        h->back();
        h->seconds(MenuManager::kPopUpCloseSeconds + 0.1f);
    }
    ASSERT_FALSE(popUpOpen());
    EXPECT_EQ(counterShowing(), !a.counterHidden);
    if (!a.counterHidden) {
        EXPECT_EQ(shown(), total);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Paths, EveryAward,
    ::testing::Values(Award{"VideoInTheMenu", "MainScene", 100, false, video},
                      Award{"VideoWhileDecorating", "AquariumDecoration", 100, false, video},
                      Award{"VideoWhileCleaning", "AquariumCleaning", 100, true, video},
                      Award{"DoctorPatient", "AquariumDoctor", 5, false, patient}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(CoinRewards, AnAwardDuringTheCountCountsOnToTheLatestTotalAndSpendingShowsAtOnce) {
    startIn("MainScene");
    GlobalVariables::coins = 40;
    h->frames(1);
    h->engine().headlessAudio().clearRecords();

    GlobalVariables::coins += 10;
    h->seconds(kLanding + 0.1f);
    GlobalVariables::coins += 10;  // lands on the counter as another show
    h->seconds(kCounted + CoinReward::kHoldSeconds);
    EXPECT_EQ(shown(), "60");
    EXPECT_EQ(timesPlayed("CoinJingle"), 2);

    GlobalVariables::coins += 10;
    h->seconds(0.5f);
    // 70 less 30 is 40. The cut comes before this third show's coins land, so the jingle count
    // stays at two.
    GlobalVariables::coins -= 30;  // spent mid-show: the show stops, the counter is right
    h->frames(1);
    EXPECT_EQ(shown(), "40");
    EXPECT_EQ(flyingCoins(), 0);
    // Waits out the full length of the cancelled show, so a leftover step of it would be noticed.
    h->seconds(kCounted);
    EXPECT_EQ(shown(), "40");
    EXPECT_EQ(timesPlayed("CoinJingle"), 2);
}

}  // namespace
}  // namespace ff::test
