// The game binary plays tests/scripts/cleaning.script on a fresh data
// directory: the mode runs to its end and the award is in the save file,
// with the tank's contents untouched.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "support/test_support.h"

namespace ff::test {
namespace {

TEST(CleaningScript, ThePlayedModeEndsAndItsCoinsAreSaved) {
    TempDir dir;
    const std::string bin = std::string("'") + FF_BINARY_DIR + "/bin/";
    const std::string log = dir.file("run.log");
    const std::string script = std::string(FF_SOURCE_DIR) + "/tests/scripts/cleaning.script";
    const std::string run = bin + "fin-friends' --headless --scene AquariumCleaning --data-dir '" +
                            dir.file("data") + "' --script '" + script + "' --log '" + log +
                            "' --frames 14000 2>/dev/null";
    ASSERT_EQ(std::system(run.c_str()), 0);
    EXPECT_TRUE(fileHasLine(log, "Game Over"));

    const std::string dump =
        bin + "fin-friends-save' dump '" + dir.file("data/SavkeFile.dat") + "'";
    EXPECT_EQ(commandOutput(dump),
              "{\"fishIndexes\":[0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0],"
              "\"decoIndexes\":[-1,-1,-1,-1,-1],\"coins\":60,\"decoTutorialShown\":false}\n");
}

}  // namespace
}  // namespace ff::test
