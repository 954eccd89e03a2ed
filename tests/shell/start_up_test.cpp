// Starting the game: the splash counts the start, the main menu opens five
// seconds later and keeps the start counter for the rate prompt.
#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <ostream>

#include "platform/base/log.h"
#include "platform/scene/engine.h"
#include "platform/storage/prefs.h"
#include "shell/menu_manager.h"
#include "shell/shell_test.h"
#include "shell/sound_manager.h"

namespace ff::test {
namespace {

// Handles for the direct play() calls in the damaged sound test at the end.
const SoundName kButtonClick{"ButtonClick"};
const SoundName kCreme{"Creme"};

using nlohmann::json;

class StartUp : public ShellTest {};

// Walks up to the scene change from both sides: after 4.9 seconds the splash is still there, and
// 0.1 seconds later the main menu has replaced it.
TEST_F(StartUp, FirstStartEverCountsOneAndOpensTheMenuFiveSecondsLater) {
    engine();
    ASSERT_TRUE(h->load("Splash"));
    h->frames(1);  // the splash starts
    EXPECT_EQ(timesPlayed("SplashOpening"), 1) << "the game opens with a sound";
    h->seconds(4.9f);
    EXPECT_EQ(h->engine().sceneName(), "Splash");
    // Reads the value in memory. The count is already 1 here while the file does not exist yet, so
    // the next line can tell storing from flushing.
    EXPECT_EQ(Prefs::getInt("appStartedNumber"), 1);
    EXPECT_EQ(prefsOnDisk(), nullptr) << "the splash does not flush the count";

    h->seconds(0.1f);
    EXPECT_EQ(h->engine().sceneName(), "MainScene");
    // The scene has only been loaded at this point; its objects start in the next frame, and the
    // counter line is logged then.
    h->frames(1);  // the main menu starts
    EXPECT_TRUE(logHasInOrder({"SavkeFile doesn't exist!", "GameLoaded", "appStartedNumber 1"}));
    EXPECT_NE(h->node("GlobalVariables"), nullptr) << "the game state outlives the splash";
    EXPECT_NE(h->node("SoundManager"), nullptr) << "so does the sound manager";
}

// One start of the game with a given stored count. The splash adds one to it before the main menu
// looks at it.
struct CounterCase {
    const char* name;
    json storedBefore;   // prefs when the game starts
    int storedAfter;     // "appStartedNumber" once the main menu is up
    const char* logged;  // the counter line, or nullptr for none
    bool ratePopUpOpens;
};
std::ostream& operator<<(std::ostream& out, const CounterCase& c) {
    return out << c.name;
}

class StartCounter : public ShellTest, public ::testing::WithParamInterface<CounterCase> {};

// Runs the real way in, splash then menu, and compares the stored count, the log and the rate
// pop-up with the case.
TEST_P(StartCounter, MainMenuChecksTheCount) {
    const CounterCase& c = GetParam();
    if (!c.storedBefore.is_null()) writePrefs(c.storedBefore);
    engine();
    ASSERT_TRUE(h->load("Splash"));
    h->seconds(5.0f);
    // Gives the menu time to start after the scene change, so that its check of the count has been
    // made.
    h->frames(2);
    ASSERT_EQ(h->engine().sceneName(), "MainScene");

    EXPECT_EQ(Prefs::getInt("appStartedNumber"), c.storedAfter);
    // With no line expected, rfind from position 0 matches only at the start of a text, so this
    // looks for any line that begins with the counter's name.
    if (c.logged)
        EXPECT_TRUE(logHas(c.logged));
    else
        for (const std::string& line : Log::texts())
            EXPECT_EQ(line.rfind("appStartedNumber", 0), std::string::npos);
    // The pop-up is hidden in three of the four cases, so it is looked up with nodeAt, which finds
    // hidden nodes too.
    Node* rate = nodeAt("Canvas/PopUps/PopUpRate");
    ASSERT_NE(rate, nullptr);
    EXPECT_EQ(rate->activeSelf(), c.ratePopUpOpens);
}

// A stored 5 becomes 6 in the splash. The menu logs 6, opens the pop-up and sets the count back to
// 0. With "alreadyRated" at 1 the same start leaves 6 stored, logs nothing and opens nothing. A
// stored 4 only becomes 5, which is not enough for the prompt.
INSTANTIATE_TEST_SUITE_P(
    Starts, StartCounter,
    ::testing::Values(
        CounterCase{"FirstStart", nullptr, 1, "appStartedNumber 1", false},
        CounterCase{"FifthStart", {{"appStartedNumber", 4}}, 5, "appStartedNumber 5", false},
        CounterCase{"SixthStartResets", {{"appStartedNumber", 5}}, 0, "appStartedNumber 6", true},
        CounterCase{"AnsweredKeepsCounting",
                    {{"appStartedNumber", 5}, {"alreadyRated", 1}},
                    6,
                    nullptr,
                    false}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(StartUp, SixthStartFlushesTheResetAndTheNextStartCountsOneAgain) {
    writePrefs({{"appStartedNumber", 5}});
    engine();
    ASSERT_TRUE(h->load("Splash"));
    h->seconds(5.0f);
    h->frames(2);
    ASSERT_EQ(h->engine().sceneName(), "MainScene");
    // Read from the file and not from Prefs, since only the file shows that the reset was flushed.
    EXPECT_EQ(prefsOnDisk()["appStartedNumber"], 0) << "the reset reaches the disk at once";

    // Starts the game again on the same directory. The count goes from the stored 0 to 1, as on a
    // first start.
    h.reset();
    engine();
    ASSERT_TRUE(h->load("Splash"));
    h->frames(1);
    EXPECT_EQ(Prefs::getInt("appStartedNumber"), 1);
}

// The stored 3 becomes 4 in the splash. Coming back to the menu checks that same 4 once more: a
// return is not a new start and does not raise the count.
TEST_F(StartUp, ReturningToTheMenuChecksTheCountAgain) {
    writePrefs({{"appStartedNumber", 3}});
    startIn("AquariumDoctor");
    // Drops the lines of the start, so the counter line found below must come from the return to
    // the menu.
    Log::clear();
    menu().LoadSceneAndShowTransitionScreen("MainScene");
    h->seconds(1.0f);
    ASSERT_EQ(h->engine().sceneName(), "MainScene");
    EXPECT_TRUE(logHas("appStartedNumber 4"));
}

// The installed game, started the way a person or a script starts it.
TEST_F(StartUp, TheGameItselfLogsTheStartAndKeepsTheCount) {
    // Runs the built program as a separate process with its own data directory, so nothing of this
    // test's engine or statics takes part. At 60 frames a second, 400 frames are about 6.7
    // seconds, enough to pass the splash's five.
    const std::string data = dir.file("data"), log = dir.file("run.log");
    const std::string command = std::string("'") + FF_BINARY_DIR +
                                "/bin/fin-friends' --headless --data-dir '" + data +
                                "' --frames 400 --log '" + log + "' 2>/dev/null";
    ASSERT_EQ(std::system(command.c_str()), 0);

    std::ifstream in(log);
    std::vector<std::string> lines;
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    auto at = lines.begin();
    for (const char* wanted : {"SavkeFile doesn't exist!", "GameLoaded", "appStartedNumber 1"}) {
        // Each search goes on from the last match, which checks the order. Stepping past the match
        // is not needed, as the three lines differ.
        at = std::find(at, lines.end(), wanted);
        ASSERT_NE(at, lines.end()) << "missing, or out of order: " << wanted;
    }
    std::ifstream prefs(data + "/prefs.json");
    ASSERT_TRUE(prefs);
    EXPECT_EQ(json::parse(prefs)["appStartedNumber"], 1);
}

// The fixture folder supplies a Creme.wav that is not a WAV file. Exactly one warning may come
// from the two scenes, and it must name both the catalog entry and the file.
TEST_F(StartUp, ADamagedSoundPlaysSilenceAndTheGameStarts) {
    engine("shell/fixtures/damaged_sound");
    ASSERT_TRUE(h->load("Splash"));
    h->frames(1);
    ASSERT_TRUE(h->load("MainScene"));
    h->frames(1);
    std::vector<std::string> warnings;
    for (const Log::Line& l : Log::lines())
        if (l.level == Log::Level::Warning) warnings.push_back(l.text);
    ASSERT_EQ(warnings.size(), 1u);
    EXPECT_TRUE(warnings[0].starts_with("catalog.json's sound 'Creme': ")) << warnings[0];
    EXPECT_TRUE(warnings[0].ends_with("sounds/Creme.wav: not a WAV file; playing silence instead"))
        << warnings[0];
    // play() on the manager acts at once, so no frame is needed before the record is read. The
    // silent clip leaves no entry, and the click after it shows that other sounds still work.
    sound().play(kCreme);
    sound().play(kButtonClick);
    EXPECT_EQ(played().back(), "ButtonClick");
    EXPECT_EQ(timesPlayed("Creme"), 0);
}

}  // namespace
}  // namespace ff::test
