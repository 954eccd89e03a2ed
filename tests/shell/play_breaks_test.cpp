// What the corner's play limit and break reminder do to play: each waits
// until the child's moment is over, then covers the main menu until a
// grown-up passes the gate.
#include <string>
#include <vector>

#include "core/global_variables.h"
#include "platform/storage/prefs.h"
#include "shell/corner_test.h"
#include "shell/play_time.h"

namespace ff::test {
namespace {

// Runs simulated minutes of play against the limits chosen in the corner and checks when the sleep
// or break picture appears, what it blocks and what removes it. A test picks its limit through the
// corner's own rows, starts a scene and lets time pass; the scene name, the picture's node and the
// log then tell whether play was stopped. EachStop puts the play limit and the break through the
// same two waiting tests, and the remaining tests cover what is particular to one of them or to
// both together.
constexpr const char* kSleep = "Canvas/PopUps/PopUpSleep";
constexpr const char* kBreak = "Canvas/PopUps/PopUpBreak";

class PlayBreaks : public Corner {
  protected:
    // The day is pinned, so a run that crosses midnight cannot start a new day in the middle of a
    // test.
    void SetUp() override {
        Corner::SetUp();
        PlayTime::today = [] { return std::string("2027-01-03"); };
    }
    // The corner's row set to `choice` by tapping its value.
    void choose(const std::string& row, const std::string& choice) {
        // The text is read before each tap, so a row that already shows the choice is not touched.
        // The bound of four taps ends the loop for a choice the row does not offer, and the
        // assertion below then reports it.
        for (int i = 0; i < 4 && shown(kBody + row + "/Value/Text") != choice; ++i)
            ASSERT_TRUE(h->tap(kBody + row + "/Value"));
        ASSERT_EQ(shown(kBody + row + "/Value/Text"), choice);
    }
};

TEST_F(PlayBreaks, ThePlayTimeLimitStopsPlayGentlyAndTheGateResumesIt) {
    const std::string sleep = kSleep;
    openCorner();
    EXPECT_EQ(shown(kBody + "PlayLimit/Value/Text"), "No limit");
    ASSERT_TRUE(h->tap(kBody + "PlayLimit/Value"));
    EXPECT_EQ(shown(kBody + "PlayLimit/Value/Text"), "15 minutes");

    startIn("AquariumDecoration");
    h->seconds(10 * 60);
    h->press(Vec2{960, 540});  // a finger on the tank as the time runs out
    // 600 s and 305 s make 905 s, five past the limit of 900, with the finger down since the tenth
    // minute.
    h->seconds(5 * 60 + 5);
    EXPECT_EQ(h->engine().sceneName(), "AquariumDecoration") << "nothing taken from under a finger";
    h->release();
    h->seconds(3.0f);
    ASSERT_EQ(h->engine().sceneName(), "MainScene");
    EXPECT_TRUE(nodeAt(sleep)->activeSelf());
    EXPECT_TRUE(logHas("Play time is up for today"));

    // The result of the tap is not asserted, since the picture lies over the button; what counts
    // is that the scene stays.
    h->tap("Canvas/Modes/ModeCleaning");
    h->seconds(2.0f);
    EXPECT_EQ(h->engine().sceneName(), "MainScene") << "the sleeping aquarium covers the modes";

    startIn("MainScene");  // closing the game does not wake it on the same day
    h->seconds(1.0f);
    ASSERT_TRUE(nodeAt(sleep)->activeSelf());
    ASSERT_TRUE(h->tap(sleep + "/AnimationHolder/Body/ButtonWake"));
    passGate();
    EXPECT_FALSE(nodeAt(sleep)->activeSelf());
    ASSERT_TRUE(h->tap("Canvas/Modes/ModeCleaning"));
    h->seconds(2.0f);
    EXPECT_EQ(h->engine().sceneName(), "AquariumCleaning") << "play goes on";

    PlayTime::today = [] { return std::string("2027-01-04"); };
    // The counter is set to the full 900 s, so a start that ignored the new date would find the
    // limit used up.
    Prefs::setInt("PlayedSeconds", 15 * 60);
    GlobalVariables::saveNow();
    startIn("MainScene");
    h->seconds(1.0f);
    EXPECT_FALSE(nodeAt(sleep)->activeSelf()) << "a new day starts afresh";
}

struct Stop {
    const char* row;
    const char* choice;
    // Has to agree with the number in choice, because the tests work out their waiting times from
    // it.
    float minutes;
    const char* popUp;
    const char* logLine;
};

// The test library finds this by its name and prints the row instead of the raw bytes of the
// struct.
void PrintTo(const Stop& stop, std::ostream* out) {
    *out << stop.row;
}

class EachStop : public PlayBreaks, public ::testing::WithParamInterface<Stop> {};

// Neither takes anything from under a finger nor cuts a coin award short.
TEST_P(EachStop, WaitsForTheChildsMomentToEnd) {
    const Stop& stop = GetParam();
    openCorner();
    choose(stop.row, stop.choice);

    startIn("AquariumDecoration");
    // Stops 30 s short of the limit, and the 60 s under the finger run 30 s past it. For 15
    // minutes that is 870 s, then 930 s.
    h->seconds(stop.minutes * 60 - 30);
    h->press(Vec2{960, 540});
    h->seconds(60);
    EXPECT_EQ(h->engine().sceneName(), "AquariumDecoration") << "a finger is down";
    // Added before the finger lifts, so that the coins are in flight when the finger no longer
    // holds the stop back.
    GlobalVariables::coins += 10;  // a reward as the finger lifts
    h->release();
    h->seconds(1.0f);
    EXPECT_EQ(h->engine().sceneName(), "AquariumDecoration") << "the coins are still flying";
    EXPECT_FALSE(logHas(stop.logLine));
    h->seconds(5.0f);
    ASSERT_EQ(h->engine().sceneName(), "MainScene");
    EXPECT_TRUE(nodeAt(stop.popUp)->activeSelf());
    EXPECT_TRUE(logHas(stop.logLine));
}

// The row serves as the test's name because such names allow no spaces, which the choices contain.
INSTANTIATE_TEST_SUITE_P(
    PlayBreaks, EachStop,
    ::testing::Values(Stop{"PlayLimit", "15 minutes", 15, kSleep, "Play time is up for today"},
                      Stop{"Break", "Every 20 minutes", 20, kBreak, "Time for a break"}),
    [](const auto& info) { return std::string(info.param.row); });

// A grown-up busy in the corner is not covered by the picture meant for them.
TEST_P(EachStop, WaitsForAGrownUpToLeaveTheCorner) {
    const Stop& stop = GetParam();
    openCorner();
    choose(stop.row, stop.choice);
    // The time is spent in the open corner and runs a minute past the limit, so the stop is
    // already due when the corner closes.
    h->seconds(stop.minutes * 60 + 60);
    EXPECT_TRUE(nodeAt(kCorner)->activeSelf());
    EXPECT_FALSE(nodeAt(stop.popUp)->activeSelf()) << "not over the open corner";
    EXPECT_FALSE(logHas(stop.logLine));
    ASSERT_TRUE(h->tap(kBody + "ButtonExit"));
    h->seconds(2.0f);
    EXPECT_FALSE(nodeAt(kCorner)->activeSelf());
    EXPECT_TRUE(nodeAt(stop.popUp)->activeSelf()) << "due once the corner is closed";
    EXPECT_TRUE(logHas(stop.logLine));
}

TEST_F(PlayBreaks, TheBreakPictureWaitsForAGrownUpAndDoesNotCountAsPlay) {
    openCorner();
    choose("Break", "Every 20 minutes");
    // The limit lies ten minutes beyond the break, so the break comes first and leaves ten minutes
    // of play.
    choose("PlayLimit", "30 minutes");

    startIn("AquariumCleaning");
    h->seconds(20 * 60 + 2);
    ASSERT_EQ(h->engine().sceneName(), "MainScene");
    ASSERT_TRUE(nodeAt(kBreak)->activeSelf());
    EXPECT_FALSE(nodeAt(kSleep)->activeSelf());
    for (const Label* label : nodeAt(kBreak)->getAllInChildren<Label>())
        EXPECT_EQ(label->node()->parent()->name(), "ButtonPlayOn") << "words only for the grown-up";
    h->tap("Canvas/Modes/ModeCleaning");
    // Counted as play, this rest would make 35 minutes, and the limit of 30 would stop the game
    // soon after the gate.
    h->seconds(15 * 60);  // the child rests
    EXPECT_EQ(h->engine().sceneName(), "MainScene") << "the picture covers the modes";
    EXPECT_TRUE(nodeAt(kBreak)->activeSelf());

    ASSERT_TRUE(h->tap(std::string(kBreak) + "/AnimationHolder/Body/ButtonPlayOn"));
    EXPECT_TRUE(nodeAt(kBreak)->activeSelf()) << "the gate comes first";
    passGate();
    EXPECT_FALSE(nodeAt(kBreak)->activeSelf());
    ASSERT_TRUE(h->tap("Canvas/Modes/ModeCleaning"));
    // 20 and 9 minutes of play make 29, just under the limit; the two minutes after that make 31
    // and bring the sleep picture.
    h->seconds(9 * 60);
    EXPECT_EQ(h->engine().sceneName(), "AquariumCleaning") << "the rest was not play";
    h->seconds(2 * 60);
    ASSERT_EQ(h->engine().sceneName(), "MainScene");
    EXPECT_TRUE(nodeAt(kSleep)->activeSelf());
    EXPECT_FALSE(nodeAt(kBreak)->activeSelf()) << "the day's end is rest enough";
}

}  // namespace
}  // namespace ff::test
