// The game binary plays tests/scripts/cleaning.script on a fresh data
// directory: the mode runs to its end and the award is in the save file,
// with the tank's contents untouched; cleaning-keys.script, the same with
// keys only, ends with the same save. Played twice in one run, from the
// main menu, the second visit starts afresh and ends the same way. With
// one switch (cleaning-switch.script) the scan and Space alone play it to
// the same end.
#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>

#include "support/test_support.h"

namespace ff::test {
namespace {

const std::string kBin = std::string("'") + FF_BINARY_DIR + "/bin/";
const std::string kScript = std::string(FF_SOURCE_DIR) + "/tests/scripts/cleaning.script";

// Runs the game headless on dir/data with `args`, logging to dir/run.log.
int play(const TempDir& dir, const std::string& args) {
    const std::string run = kBin + "fin-friends' --headless --data-dir '" + dir.file("data") +
                            "' --log '" + dir.file("run.log") + "' " + args + " 2>/dev/null";
    return std::system(run.c_str());
}

std::string savedAfterCoins(int coins) {
    return "{\"fishIndexes\":[0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0],"
           "\"decoIndexes\":[-1,-1,-1,-1,-1],\"coins\":" +
           std::to_string(coins) + ",\"decoTutorialShown\":false}\n";
}

std::string saved(const TempDir& dir) {
    return commandOutput(kBin + "fin-friends-save' dump '" + dir.file("data/SavkeFile.dat") + "'");
}

int linesEqualTo(const std::string& file, const std::string& wanted) {
    std::ifstream in(file);
    int n = 0;
    for (std::string line; std::getline(in, line);) n += line == wanted ? 1 : 0;
    return n;
}

std::string scriptFile(const std::string& name) {
    return std::string(FF_SOURCE_DIR) + "/tests/scripts/" + name;
}

TEST(CleaningScript, ThePlayedModeEndsAndItsCoinsAreSavedByTouchByKeysAndByOneSwitch) {
    struct Case {
        const char* args;
        std::string script;
    } cases[] = {{"", kScript},
                 {"--seed 1 ", scriptFile("cleaning-keys.script")},
                 {"--seed 1 --switch ", scriptFile("cleaning-switch.script")}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.script);
        TempDir dir;
        // One switch takes its time: a scan round is some twenty places.
        ASSERT_EQ(play(dir, std::string(c.args) + "--scene AquariumCleaning --script '" + c.script +
                                "' --frames 90000"),
                  0);
        EXPECT_TRUE(fileHasLine(dir.file("run.log"), "Game Over"));
        EXPECT_TRUE(fileHasLine(dir.file("run.log"), "Coins +10 (tank cleaned): 60"));
        EXPECT_EQ(saved(dir), savedAfterCoins(60));
    }
}

TEST(CleaningScript, ASecondVisitInTheSameRunPlaysThroughAgain) {
    std::ifstream in(kScript);
    std::stringstream mode;
    for (std::string line; std::getline(in, line);)
        if (line != "quit") mode << line << '\n';
    const std::string fromMenu = "wait 6\ntap Canvas/Modes/ModeCleaning\nwait 3\n";
    TempDir dir;
    {
        std::ofstream twice(dir.file("twice.script"));
        twice << fromMenu << mode.str()
              << "tap Canvas/PopUps/PopUpMessage/AnimationHolder/Body/ButtonsHolder/ButtonOk\n"
                 "wait 1\ntap Canvas/HomeButton\nwait 4\n"
              << fromMenu << mode.str() << "quit\n";
    }
    ASSERT_EQ(play(dir, "--script '" + dir.file("twice.script") + "'"), 0);
    EXPECT_EQ(linesEqualTo(dir.file("run.log"), "Game Over"), 2);
    EXPECT_EQ(saved(dir), savedAfterCoins(70));
}

}  // namespace
}  // namespace ff::test
