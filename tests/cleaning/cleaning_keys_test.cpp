// The cleaning mode played with keys only (tests/scripts/
// cleaning-keys-start.script): the focus picks the net up, carries it over
// its targets until every fish is in the help tank, and then the water
// bucket bails the tank out, with the same log lines as by touch.
#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <string>

#include "support/test_support.h"

namespace ff::test {
namespace {

const std::string kScript =
    std::string(FF_SOURCE_DIR) + "/tests/scripts/cleaning-keys-start.script";

TEST(CleaningKeys, TheScriptPressesNothingButKeys) {
    std::ifstream in(kScript);
    ASSERT_TRUE(in);
    for (std::string line; std::getline(in, line);) {
        const std::string command = line.substr(0, line.find(' '));
        EXPECT_TRUE(command.empty() || command == "#" || command == "wait" || command == "quit" ||
                    command.starts_with("key"))
            << line;
    }
}

TEST(CleaningKeys, TheNetAndTheWaterBucketDoTheirWorkWithKeys) {
    TempDir dir;
    const std::string run = std::string("'") + FF_BINARY_DIR +
                            "/bin/fin-friends' --headless --seed 1 --data-dir '" +
                            dir.file("data") + "' --log '" + dir.file("run.log") +
                            "' --scene AquariumCleaning --script '" + kScript + "' 2>/dev/null";
    ASSERT_EQ(std::system(run.c_str()), 0);
    const std::string log = dir.file("run.log");
    EXPECT_TRUE(fileHasLine(log, "Focus picks up Canvas/PlayerObjects/Net"));
    EXPECT_TRUE(fileHasLine(log, "All water is out")) << "every fish out, and then the water";
}

}  // namespace
}  // namespace ff::test
