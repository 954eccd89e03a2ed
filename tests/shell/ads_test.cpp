// Free coins for a rewarded video: the local advertising service's card,
// the reward flag raised by its event, and the grant on the next regain of
// focus, which changes coins, message, label and save on the main thread.
#include <filesystem>
#include <limits>
#include <thread>

#include "core/global_variables.h"
#include "platform/base/log.h"
#include "platform/effects/particle_effect.h"
#include "platform/services/ad_show.h"
#include "platform/services/local_ad_service.h"
#include "platform/storage/prefs.h"
#include "platform/ui/label.h"
#include "shell/ads_manager.h"
#include "shell/free_coins_limit.h"
#include "shell/menu_manager.h"
#include "shell/shell_test.h"

namespace ff::test {
namespace {

constexpr const char* kFreeCoins = "Canvas/PopUps/PopUpFreeCoins";
constexpr const char* kWatchVideo =
    "Canvas/PopUps/PopUpFreeCoins/AnimationHolder/Body/ButtonsHolder/ButtonWatchVideo";
constexpr const char* kMessagePanel = "Canvas/PopUps/PopUpMessage";
constexpr const char* kMessageTitle =
    "Canvas/PopUps/PopUpMessage/AnimationHolder/Body/HeaderHolder/TextHeader";
constexpr const char* kMessageBody =
    "Canvas/PopUps/PopUpMessage/AnimationHolder/Body/ContentHolder/TextBG/TextMessage";
// The card hangs under its own root and not under the scene's Canvas, unlike the pop-ups.
constexpr const char* kCloseAd = "AdCard/Card/ButtonClose";
constexpr const char* kMessageOk =
    "Canvas/PopUps/PopUpMessage/AnimationHolder/Body/ButtonsHolder/ButtonOk";
// The offer, the "watch to the end" picture and the "later" picture are siblings in the pop-up's
// body; the tests expect one to take another's place.
constexpr const char* kOffer = "Canvas/PopUps/PopUpFreeCoins/AnimationHolder/Body/ContentHolder";
constexpr const char* kWatchToTheEnd =
    "Canvas/PopUps/PopUpFreeCoins/AnimationHolder/Body/WatchToTheEnd";
constexpr const char* kLater = "Canvas/PopUps/PopUpFreeCoins/AnimationHolder/Body/Later";

class FreeCoins : public ShellTest {
  protected:
    LocalAdService& service() const { return *h->engine().system<LocalAdService>(); }
    AdsManager& ads() const { return *AdsManager::Instance(); }
    // Looked up at each call, so a test that changes scene gets the current scene's node and not a
    // reference to one that has gone.
    GlobalVariables& globals() const { return *nodeAt("GlobalVariables")->get<GlobalVariables>(); }

    // The scene with its free-coins pop-up open and a video loaded.
    void openFreeCoins(std::string_view scene) {
        // The second of game time lets the pop-up open and the video load. A failed ASSERT here
        // leaves only this helper, and the calling test still runs on.
        startIn(scene);
        menu().ShowPopUpMenu(nodeAt(kFreeCoins));
        h->seconds(1.0f);
        ASSERT_TRUE(service().isLoaded());
    }
    std::string text(const char* path) const { return nodeAt(path)->get<Label>()->text; }
    bool shown(const char* path) const { return h->node(path) != nullptr; }
    bool messageShown() const { return nodeAt(kMessagePanel)->activeSelf(); }
    // The balance as the save file holds it.
    int savedCoins() {
        // Load() writes into the live static, so the live balance is set aside and put back. The
        // -1 makes a load that sets no coins show up as -1, where the old balance would have
        // looked like a correct save.
        const int live = GlobalVariables::coins;
        GlobalVariables::coins = -1;
        globals().Load();
        const int saved = GlobalVariables::coins;
        GlobalVariables::coins = live;
        return saved;
    }
};

// The same reward is run in both scenes; `coinLabelUpdated` tells whether that scene's coin label
// is expected to follow the balance.
struct SceneCase {
    const char* scene;
    bool coinLabelUpdated;
};

class FreeCoinsInScene : public FreeCoins, public ::testing::WithParamInterface<SceneCase> {};

TEST_P(FreeCoinsInScene, WatchedVideoGrantsHundredCoinsOnReturn) {
    openFreeCoins(GetParam().scene);
    GlobalVariables::coins = 40;
    Label& coinLabel = *nodeAt(MenuManager::kCoinLabelPath)->get<Label>();
    // A text no balance could produce, so the check at the end can tell a label left alone from
    // one rewritten with the same number.
    coinLabel.text = "untouched";
    Log::clear();

    ASSERT_TRUE(h->tap(kWatchVideo));
    EXPECT_TRUE(service().showing());
    // The two steps straddle the end of the countdown: half a second before it there is no flag,
    // and 0.1 s after it the flag is up.
    h->seconds(service().countdownSeconds - 0.5f);
    EXPECT_FALSE(ads().isReward) << "no reward before the countdown has run out";
    h->seconds(0.6f);
    EXPECT_TRUE(ads().isReward);
    EXPECT_EQ(GlobalVariables::coins, 40) << "nothing granted while the video shows";

    // Closing the card is what brings the focus back here, with no h->focus() call: the flag is
    // used up and 40 + 100 = 140 is granted within the tap.
    ASSERT_TRUE(h->tap(kCloseAd));
    EXPECT_FALSE(service().showing());
    EXPECT_FALSE(ads().isReward);
    EXPECT_EQ(GlobalVariables::coins, 140);
    EXPECT_TRUE(messageShown());
    EXPECT_EQ(text(kMessageTitle), "Success!");
    EXPECT_EQ(text(kMessageBody),
              "You have added 100 coins to your account. Now you have: 140 coins.");
    EXPECT_EQ(coinLabel.text, GetParam().coinLabelUpdated ? "140" : "untouched");
    // The order matters: the save comes after the coins are added, so the file holds 140 and not
    // 40.
    EXPECT_TRUE(logHasInOrder({"------VideoRewarded------", "------PopUpFreeCoins------",
                               "Coins +100 (free coins): 140", "------GlobalVariables------"}));
    EXPECT_EQ(savedCoins(), 140);
}

INSTANTIATE_TEST_SUITE_P(Scenes, FreeCoinsInScene,
                         ::testing::Values(SceneCase{"MainScene", true},
                                           SceneCase{"AquariumCleaning", false}),
                         [](const auto& info) { return std::string(info.param.scene); });

TEST_F(FreeCoins, TheAdvertIsALittleShowWhileItCountsDown) {
    openFreeCoins("MainScene");
    ASSERT_TRUE(h->tap(kWatchVideo));
    Node& fish = *nodeAt("AdCard/Card/Show/Fish");
    Node& ring = *nodeAt("AdCard/Card/Countdown");
    const AdShow& show = *nodeAt("AdCard/Card/Show")->get<AdShow>();
    const float start = fish.localPosition().x;
    // Half a swim puts the fish on its way right. The full swim that follows brings it to one and
    // a half, on the way back, where a negative x scale mirrors it.
    h->seconds(show.swimSeconds / 2);
    EXPECT_GT(fish.localPosition().x, start + 100) << "the fish swims to the right first";
    EXPECT_GT(fish.localScale().x, 0);
    h->seconds(show.swimSeconds);
    EXPECT_LT(fish.localScale().x, 0) << "it turns to swim back";
    EXPECT_TRUE(nodeAt("AdCard/Card/Show/Fish/Bubbles")->get<ParticleEffect>()->isPlaying());

    // The ring beats as its number changes, and rests between.
    const auto untilTheNumberChanges = [&] {
        // Steps frame by frame and returns in the frame where the number changes, so the beat can
        // be timed from its start. The countdown must still be running, or the loop would not end.
        const std::string now = text("AdCard/Card/Countdown/Seconds");
        while (text("AdCard/Card/Countdown/Seconds") == now) h->frames(1);
    };
    untilTheNumberChanges();
    // Half a beat is where the ring is expected to be enlarged; at one and a half beats it must be
    // back at exactly 1.
    h->seconds(AdShow::kBeatSeconds / 2);
    EXPECT_GT(ring.localScale().x, 1.1f);
    h->seconds(AdShow::kBeatSeconds);
    EXPECT_FLOAT_EQ(ring.localScale().x, 1.0f);
}

TEST_F(FreeCoins, RewardWithThePopUpClosedGrantsNothingButSaves) {
    startIn("MainScene");
    GlobalVariables::coins = 40;
    // With the old save gone, the file's existence at the end proves that this reward wrote one.
    std::filesystem::remove(globals().savePath());
    Log::clear();

    // The loss of focus clears this first flag, so only the second one, raised while away, is
    // there for the regain to handle.
    ads().OnReward();
    h->focus(false);
    ads().OnReward();  // earned while away, as a video does
    h->focus(true);

    EXPECT_EQ(GlobalVariables::coins, 40);
    EXPECT_FALSE(messageShown());
    EXPECT_FALSE(logHas("------PopUpFreeCoins------"));
    EXPECT_TRUE(logHasInOrder({"------VideoRewarded------", "------GlobalVariables------"}));
    EXPECT_TRUE(std::filesystem::exists(globals().savePath()));
    EXPECT_EQ(savedCoins(), 40);
}

// Focus changes in order; true means gained. The flag is raised before the
// first step when `rewardFirst`, else between the first and second.
struct FocusCase {
    const char* name;
    bool rewardFirst;
    std::vector<bool> focusChanges;
    int coinsGranted;
};

class FocusAfterReward : public FreeCoins, public ::testing::WithParamInterface<FocusCase> {};

TEST_P(FocusAfterReward, OnlyARegainRightAfterTheRewardGrants) {
    openFreeCoins("MainScene");
    GlobalVariables::coins = 0;
    const FocusCase& c = GetParam();
    if (c.rewardFirst) ads().OnReward();
    // With the reward first, the loss at k = 0 clears the flag and the regain finds nothing: 0
    // coins. With the reward raised after the loss, the regain at k = 1 pays 100, and a second
    // regain adds nothing.
    for (std::size_t k = 0; k < c.focusChanges.size(); ++k) {
        h->focus(c.focusChanges[k]);
        if (!c.rewardFirst && k == 0) ads().OnReward();
    }
    EXPECT_EQ(GlobalVariables::coins, c.coinsGranted);
    EXPECT_FALSE(ads().isReward) << "any focus change clears the flag";
}

INSTANTIATE_TEST_SUITE_P(
    Sequences, FocusAfterReward,
    ::testing::Values(FocusCase{"RewardWhileAwayThenRegain", false, {false, true}, 100},
                      FocusCase{"RewardThenLossThenRegain", true, {false, true}, 0},
                      FocusCase{"RewardThenRegain", true, {true}, 100},
                      FocusCase{"RewardWhileAwayThenRegainTwice", false, {false, true, true}, 100}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(FreeCoins, TheRewardStopsAtTheLargestBalance) {
    openFreeCoins("MainScene");
    // Only 50 coins of room are left for a reward of 100, so a plain addition would overflow the
    // int. The balance must stop at the maximum, in memory and in the save.
    GlobalVariables::coins = std::numeric_limits<int>::max() - 50;
    ads().OnReward();
    h->focus(true);
    EXPECT_EQ(GlobalVariables::coins, std::numeric_limits<int>::max());
    EXPECT_EQ(savedCoins(), std::numeric_limits<int>::max());
}

TEST_F(FreeCoins, FocusLostAndRegainedWithNoRewardGrantsNothing) {
    openFreeCoins("MainScene");
    GlobalVariables::coins = 0;
    Log::clear();
    h->focus(false);
    h->focus(true);
    EXPECT_EQ(GlobalVariables::coins, 0);
    EXPECT_FALSE(logHas("------VideoRewarded------"));
}

TEST_F(FreeCoins, OnlyTheLatestRequestsCallbackRunsOnReward) {
    openFreeCoins("MainScene");
    int first = 0, second = 0;
    // The second call can't show anything, yet its callback replaces the first one. The reward
    // then runs it when the countdown ends, without waiting for the card to be closed.
    ads().ShowVideoReward([&] { ++first; });
    ads().ShowVideoReward([&] { ++second; });  // the video is showing: "not ready"
    h->seconds(service().countdownSeconds + 0.1f);
    EXPECT_EQ(first, 0);
    EXPECT_EQ(second, 1);
}

TEST_F(FreeCoins, ClosingEarlyGrantsNothingAndLoadsTheNextVideo) {
    openFreeCoins("MainScene");
    GlobalVariables::coins = 0;
    ASSERT_TRUE(h->tap(kWatchVideo));
    h->seconds(0.2f);
    ASSERT_TRUE(h->tap(kCloseAd)) << "the close control works from the first second";
    EXPECT_FALSE(service().showing());
    EXPECT_TRUE(logHas("HandleRewardBasedVideoClosed event received"));
    // A whole countdown passes after the early close, so a reward that still arrived late would be
    // caught; the next video also gets time to load.
    h->seconds(service().countdownSeconds);
    EXPECT_EQ(GlobalVariables::coins, 0);
    EXPECT_FALSE(ads().isReward);
    EXPECT_TRUE(service().isLoaded());
    // Said without words: a ring that fills up to a coin, in place of the offer.
    EXPECT_TRUE(shown(kWatchToTheEnd));
    EXPECT_FALSE(shown(kOffer));
    EXPECT_TRUE(shown(kWatchVideo)) << "and the card can be played again";
    // Watched to its end it pays, and the offer comes back with the next opening.
    ASSERT_TRUE(h->tap(kWatchVideo));
    h->seconds(service().countdownSeconds + 0.1f);
    ASSERT_TRUE(h->tap(kCloseAd));
    EXPECT_EQ(GlobalVariables::coins, AdsManager::kRewardCoins);
    // The pop-up picks what it shows when it opens, so it is closed, given a second to go away,
    // and opened again.
    menu().ClosePopUpMenu(nodeAt(kFreeCoins));
    h->seconds(1.0f);
    menu().ShowPopUpMenu(nodeAt(kFreeCoins));
    h->seconds(0.1f);
    EXPECT_TRUE(shown(kOffer));
    EXPECT_FALSE(shown(kWatchToTheEnd));
}

// A minute of cards would buy the whole shop: the card pays a few times an
// hour, then a sleeping fish says "later" and no card plays.
TEST_F(FreeCoins, TheCardPaysAFewTimesAnHourThenTheFishSleeps) {
    openFreeCoins("MainScene");
    GlobalVariables::coins = 0;
    // Read from the manager, so the test follows a changed limit; a limit of zero would leave the
    // loop with nothing to test.
    const int perHour = ads().freeCoinsPerHour;
    ASSERT_GT(perHour, 0);
    for (int i = 0; i < perHour; ++i) {
        ASSERT_TRUE(h->tap(kWatchVideo)) << i;
        h->seconds(service().countdownSeconds + 0.1f);
        ASSERT_TRUE(h->tap(kCloseAd)) << i;
        h->seconds(0.1f);
        ASSERT_TRUE(h->tap(kMessageOk)) << "the \"Success!\" message, over the pop-up";
        h->seconds(1.0f);
    }
    EXPECT_EQ(GlobalVariables::coins, perHour * AdsManager::kRewardCoins);
    // The last paid round leaves the button in place. It is the next tap that finds the hour used
    // up, starts no card and swaps the button and the offer for the sleeping fish.
    EXPECT_TRUE(shown(kWatchVideo));
    ASSERT_TRUE(h->tap(kWatchVideo));
    EXPECT_FALSE(service().showing());
    EXPECT_TRUE(shown(kLater));
    EXPECT_FALSE(shown(kWatchVideo));
    EXPECT_FALSE(shown(kOffer));
    EXPECT_EQ(GlobalVariables::coins, perHour * AdsManager::kRewardCoins);

    // Kept over a restart; payments older than an hour no longer count.
    Prefs::flush();
    // The payments were flushed just before, so this fresh start has to read them back from the
    // stored preferences.
    openFreeCoins("MainScene");
    EXPECT_TRUE(shown(kLater)) << "opened used up, it says so at once";
    // Three payment times long past: none counts towards the hour any more, so reopening the
    // pop-up shows the offer and the next tap plays a card.
    Prefs::setString(free_coins::kPaidKey, "1 2 3");
    menu().ClosePopUpMenu(nodeAt(kFreeCoins));
    h->seconds(1.0f);
    menu().ShowPopUpMenu(nodeAt(kFreeCoins));
    h->seconds(0.1f);
    EXPECT_TRUE(shown(kOffer));
    ASSERT_TRUE(h->tap(kWatchVideo));
    EXPECT_TRUE(service().showing());
}

TEST_F(FreeCoins, TheCardOutlivesASceneChangeBehindIt) {
    openFreeCoins("MainScene");
    ASSERT_TRUE(h->tap(kWatchVideo));
    h->engine().loadScene("AquariumCleaning");
    // The scene change is not relied on to be immediate; the name is checked after two frames,
    // before anything is said about the card.
    h->frames(2);
    ASSERT_EQ(h->engine().sceneName(), "AquariumCleaning");
    EXPECT_TRUE(service().showing());
    ASSERT_TRUE(h->tap(kCloseAd));
    EXPECT_FALSE(service().showing());
    EXPECT_TRUE(logHas("HandleRewardBasedVideoClosed event received"));
}

// The card is modal: the back key closes it, as its close control does,
// and the pop-up underneath stays until the next press.
TEST_F(FreeCoins, BackWhileTheCardShowsClosesOnlyTheCard) {
    openFreeCoins("AquariumCleaning");
    GlobalVariables::coins = 0;
    ASSERT_TRUE(h->tap(kWatchVideo));
    // The first press must be used up by the card. If it also reached the pop-up or the scene, the
    // two checks after the card's would fail.
    h->back();
    EXPECT_FALSE(service().showing());
    EXPECT_TRUE(nodeAt(kFreeCoins)->activeSelf());
    EXPECT_EQ(h->engine().sceneName(), "AquariumCleaning");

    h->back();
    // Long enough for the pop-up to close and for the whole countdown to pass, so a reward from
    // the closed card would have shown up.
    h->seconds(service().countdownSeconds + 1.0f);
    EXPECT_FALSE(nodeAt(kFreeCoins)->activeSelf()) << "the next press closes the pop-up";
    EXPECT_EQ(h->engine().sceneName(), "AquariumCleaning");
    EXPECT_EQ(GlobalVariables::coins, 0) << "closed early: no reward";
}

TEST_F(FreeCoins, RewardEarnedAfterItsSceneHasGoneIsPaidInTheCurrentOne) {
    openFreeCoins("AquariumCleaning");
    GlobalVariables::coins = 40;
    ASSERT_TRUE(h->tap(kWatchVideo));
    // MainScene's own free-coins pop-up is not opened here, yet the reward is paid, unlike a bare
    // OnReward() with the pop-up closed. The video was asked for in the earlier scene, and the
    // request must survive the change.
    h->engine().loadScene("MainScene");
    h->frames(2);
    ASSERT_EQ(h->engine().sceneName(), "MainScene");
    h->seconds(service().countdownSeconds + 0.1f);
    ASSERT_TRUE(h->tap(kCloseAd));

    EXPECT_EQ(GlobalVariables::coins, 140);
    EXPECT_EQ(savedCoins(), 140);
    EXPECT_TRUE(messageShown());
    EXPECT_EQ(text(MenuManager::kCoinLabelPath), "140");
}

TEST_F(FreeCoins, NoVideoLoadedSaysNotReadyAndTriesAgain) {
    startIn("MainScene");
    // Set before the pop-up opens, so the load made for it fails and the tap below finds no video.
    service().failLoads = true;
    menu().ShowPopUpMenu(nodeAt(kFreeCoins));
    h->seconds(1.0f);
    EXPECT_TRUE(
        logHas(std::string("HandleRewardBasedVideoFailedToLoad event received with message: ") +
               LocalAdService::kFailMessage));

    ASSERT_TRUE(h->tap(kWatchVideo));
    EXPECT_FALSE(service().showing());
    EXPECT_TRUE(messageShown());
    EXPECT_EQ(text(kMessageTitle), "Video not ready");
    EXPECT_EQ(text(kMessageBody), "Please try again later.");

    // Cleared after the tap and with no further request, so a video that is loaded a second later
    // can only come from the load the tap began.
    service().failLoads = false;
    h->seconds(1.0f);
    EXPECT_TRUE(service().isLoaded()) << "the failed attempt started a new load";
}

TEST_F(FreeCoins, EventsFromAnotherThreadOnlyRaiseTheFlag) {
    openFreeCoins("MainScene");
    GlobalVariables::coins = 40;
    // Writes 40 to the label now, so that "40" after the thread has run shows the label was not
    // touched.
    MenuManager::showCoins();
    ads().ShowVideoReward([this] { ads().OnReward(); });
    // The card went up with the show; take it away so only the thread speaks.
    service().close();
    h->frames(1);
    // The save and the flag are reset after the card has closed; whatever is found later was then
    // done by the thread's events.
    std::filesystem::remove(globals().savePath());
    ads().isReward = false;

    RewardedVideo& video = service().rewardedVideo();
    // Calls the handlers directly, as an advertising service may do from its own thread. Several
    // follow the reward, so the flag must also survive a close, a failed load and a new load.
    std::thread elsewhere([&video] {
        video.onOpening();
        video.onStarted();
        video.onRewarded(AdReward{"coins", 100});
        video.onClosed();
        video.onLeftApplication();
        video.onFailedToLoad("late");
        video.onLoaded();
    });
    // Joining first makes the thread's writes visible here, so the checks below don't race with
    // it.
    elsewhere.join();

    EXPECT_TRUE(ads().isReward);
    EXPECT_EQ(GlobalVariables::coins, 40);
    EXPECT_EQ(text(MenuManager::kCoinLabelPath), "40");
    EXPECT_FALSE(std::filesystem::exists(globals().savePath()));

    h->focus(true);
    EXPECT_EQ(GlobalVariables::coins, 140) << "the main thread grants it on the regain";
}

}  // namespace
}  // namespace ff::test
