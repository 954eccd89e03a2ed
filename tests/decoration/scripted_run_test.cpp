// The game binary plays tests/scripts/decoration.script on a fresh data
// directory, by touch, and decoration-keys.script, the same with keys only;
// the save tool then reads the tank back, the same after both, and a
// second start on that directory rebuilds it. tests/scripts/purchase.script
// buys a fish.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "platform/storage/storage.h"
#include "support/test_support.h"

namespace ff::test {
namespace {

void playAndReload(const std::string& name) {
    TempDir dir;
    const std::string bin = std::string("'") + FF_BINARY_DIR + "/bin/";
    const std::string game = bin +
                             "fin-friends' --headless --scene AquariumDecoration --data-dir '" +
                             dir.file("data") + "' ";
    const std::string script = std::string(FF_SOURCE_DIR) + "/tests/scripts/" + name;
    ASSERT_EQ(std::system((game + "--script '" + script + "' 2>/dev/null").c_str()), 0);

    const std::string dump =
        bin + "fin-friends-save' dump '" + dir.file("data/SavkeFile.dat") + "'";
    const std::string saved =
        "{\"fishIndexes\":[1,1,1,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0],\"decoIndexes\":[1,-1,-1,-1,-1]"
        ","
        "\"coins\":50,\"decoTutorialShown\":true}\n";
    EXPECT_EQ(commandOutput(dump), saved);

    // The second run saves again as it quits: a rebuild that counted the
    // fish would show here.
    const std::string log = dir.file("second.log");
    ASSERT_EQ(std::system((game + "--frames 120 --log '" + log + "' 2>/dev/null").c_str()), 0);
    EXPECT_TRUE(fileHasLine(log, "DecoIndexes 1 -1 -1 -1 -1"));
    EXPECT_EQ(commandOutput(dump), saved);
}

TEST(ScriptedRun, TheTutorialThreeFishAndADecorationAreSavedAndComeBack) {
    for (const char* name : {"decoration.script", "decoration-keys.script"}) {
        SCOPED_TRACE(name);
        playAndReload(name);
    }
}

TEST(ScriptedRun, TheSwipedListSellsAFishForGood) {
    TempDir dir;
    const std::string game =
        std::string("'") + FF_BINARY_DIR +
        "/bin/fin-friends' --headless --scene AquariumDecoration --data-dir '" + dir.file("data") +
        "' --log '" + dir.file("run.log") + "' ";
    const std::string script = std::string(FF_SOURCE_DIR) + "/tests/scripts/purchase.script";
    ASSERT_EQ(std::system((game + "--script '" + script + "' 2>/dev/null").c_str()), 0);
    EXPECT_TRUE(fileHasLine(dir.file("run.log"), "Coins -30 (bought fish 13): 20"));
    EXPECT_EQ(readFile(dir.file("data/OwnedItems.json")).value_or(""),
              "{\"decorations\":[],\"fish\":[13]}\n");
}

}  // namespace
}  // namespace ff::test
