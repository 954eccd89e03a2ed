// The cleaning mode played with keys only (tests/scripts/
// cleaning-keys-start.script): the focus picks the net up and carries it
// over its targets until every fish is in the help tank, then the other
// tools do their work up to the sand going back in, with the same log
// lines as by touch. With one
// switch (cleaning-switch-start.script) the scan and Space alone bring
// every fish over.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "support/test_support.h"

namespace ff::test {
namespace {

std::string script(const std::string& name) {
    return std::string(FF_SOURCE_DIR) + "/tests/scripts/" + name;
}

// Runs the game headless with `args` on a fresh data folder; its log.
std::string play(const TempDir& dir, const std::string& args) {
    const std::string run = std::string("'") + FF_BINARY_DIR +
                            "/bin/fin-friends' --headless --seed 1 --scene AquariumCleaning "
                            "--data-dir '" +
                            dir.file("data") + "' --log '" + dir.file("run.log") + "' " + args +
                            " 2>/dev/null";
    EXPECT_EQ(std::system(run.c_str()), 0) << run;
    return dir.file("run.log");
}

TEST(CleaningKeys, TheToolsDoTheirWorkWithKeys) {
    TempDir dir;
    const std::string log = play(dir, "--script '" + script("cleaning-keys-start.script") + "'");
    EXPECT_TRUE(fileHasLine(log, "Focus picks up Canvas/PlayerObjects/Net"));
    for (const char* line :
         {"All water is out", "All decos out!", "All sand is out", "All sand is in"})
        EXPECT_TRUE(fileHasLine(log, line)) << line;
}

TEST(CleaningKeys, OneSwitchBringsEveryFishOver) {
    TempDir dir;
    const std::string log =
        play(dir, "--switch --script '" + script("cleaning-switch-start.script") + "'");
    EXPECT_TRUE(fileHasLine(log, "Focus picks up Canvas/PlayerObjects/Net"));
    EXPECT_TRUE(fileHasLine(log, "Focus: Canvas/PlayerObjects/WaterBucket"))
        << "the next screen's tool";
}

}  // namespace
}  // namespace ff::test
