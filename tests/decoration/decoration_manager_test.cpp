// The tank's contents: choosing decorations, adding fish, clearing, and
// rebuilding the saved tank when the scene opens.
#include <gtest/gtest.h>

#include <algorithm>
#include <ostream>
#include <string>
#include <vector>

#include "core/global_variables.h"
#include "decoration/decoration_manager.h"
#include "decoration/decoration_tutorial.h"
#include "decoration/small_tank.h"
#include "platform/base/log.h"

namespace ff::test {
namespace {

// Calls the tank's manager through the SmallTank fixture and compares the outcome with
// GlobalVariables, the scene's nodes and the log. Two parameterised groups run one body over a
// table of named cases; the single tests cover fish placement, unknown kinds, clearing and the
// rebuild. Where openAfterTutorial is used, the test acts on the manager straight away. The
// rebuild tests call open instead, write any saved state into GlobalVariables and only then let
// time pass, because the load routine picks that state up while it runs.
struct DecoChoice {
    const char* name;
    std::vector<int> choices;
    // Five places, with -1 where nothing is chosen. In these cases 2 and 3 land in place 0, and 5,
    // 6 and 7 in place 1.
    std::vector<int> slots;            // decoIndexes afterwards
    std::vector<std::string> sprites;  // the two holders' pictures
    // Works both ways: an index from 0 to 7 that is not listed must have its button available.
    std::vector<int> unavailable;      // decoration buttons locked
    std::vector<std::string> lines;    // "DecoIndex pos: " lines, in order
};
// Test listings show the case's name, not its bytes.
void PrintTo(const DecoChoice& c, std::ostream* os) {
    *os << c.name;
}

class Decorations : public SmallTank, public ::testing::WithParamInterface<DecoChoice> {};

TEST_P(Decorations, ShowRecordAndLockTheChosenOnes) {
    const DecoChoice& c = GetParam();
    openAfterTutorial();
    // Drops what opening the scene logged, so that the lines compared at the end come from the
    // SetDeco calls alone.
    Log::clear();
    for (int d : c.choices) manager().SetDeco(d);
    EXPECT_EQ(GlobalVariables::decoIndexes, c.slots);
    EXPECT_EQ(holderSprite(0), c.sprites[0]);
    EXPECT_EQ(holderSprite(1), c.sprites[1]);
    for (int d = 0; d < 8; ++d) {
        bool locked =
            std::find(c.unavailable.begin(), c.unavailable.end(), d) != c.unavailable.end();
        EXPECT_EQ(decoButtonAvailable(d), !locked) << "decoration " << d;
    }
    std::vector<std::string> lines;
    // With a start position of 0, rfind can match only at the very beginning, so this is a prefix
    // test.
    for (const std::string& l : Log::texts())
        if (l.rfind("DecoIndex pos: ", 0) == 0) lines.push_back(l);
    EXPECT_EQ(lines, c.lines);
}

// In the second case 6 takes place 1 and then 5 takes the same place: button 6 opens again, yet
// both log lines remain. In the third, 3 is recorded, while 8 and -1 lie outside the eight
// decorations and leave places, pictures, buttons and log alone.
INSTANTIATE_TEST_SUITE_P(
    SetDeco, Decorations,
    ::testing::Values(DecoChoice{"OneForEachHolder",
                                 {2, 7},
                                 {2, 7, -1, -1, -1},
                                 {"deco/deco03_bamboo", "deco/deco08_lighthouse"},
                                 {2, 7},
                                 {"DecoIndex pos: 0 value: 2", "DecoIndex pos: 1 value: 7"}},
                      DecoChoice{"SecondForOneHolderFreesTheFirst",
                                 {6, 5},
                                 {-1, 5, -1, -1, -1},
                                 {"", "deco/deco06_shipwreck"},
                                 {5},
                                 {"DecoIndex pos: 1 value: 6", "DecoIndex pos: 1 value: 5"}},
                      DecoChoice{"IndexWithoutADecorationChangesNothing",
                                 {3, 8, -1},
                                 {3, -1, -1, -1, -1},
                                 {"deco/deco04_fern", ""},
                                 {3},
                                 {"DecoIndex pos: 0 value: 3"}}),
    [](const auto& info) { return info.param.name; });

struct FishCount {
    const char* name;
    bool tutorialShown;
    bool loading;
    int slot0;  // count of kind 0 afterwards
    int lines;  // "Fish added " lines
};
void PrintTo(const FishCount& c, std::ostream* os) {
    *os << c.name;
}

class AddingFish : public SmallTank, public ::testing::WithParamInterface<FishCount> {};

TEST_P(AddingFish, CountsOnlyAfterTheTutorialAndOutsideTheRebuild) {
    const FishCount& c = GetParam();
    openAfterTutorial();
    Log::clear();
    // Both flags are set after opening, because openAfterTutorial leaves the scene in the state of
    // the first case and the other two have to override it.
    GlobalVariables::decoTutorialShown = c.tutorialShown;
    GlobalVariables::sceneLoading = c.loading;
    manager().InstantiateFishPrefab(0);
    // The flag is global and outlives the call, so it is lowered as soon as the fish has been
    // added.
    GlobalVariables::sceneLoading = false;
    // The fish appears in all three cases; only its count and its log line depend on the two
    // flags.
    EXPECT_EQ(fishOfKind(0), 1);
    EXPECT_EQ(fishOfKind(1), 0);
    EXPECT_EQ(GlobalVariables::fishIndexes[0], c.slot0);
    EXPECT_EQ(GlobalVariables::fishIndexes[1], 0);
    EXPECT_EQ(countLines("Fish added "), c.lines);
    if (c.lines) {
        EXPECT_TRUE(Log::contains("Fish added 1"));
    }
}

INSTANTIATE_TEST_SUITE_P(InstantiateFishPrefab, AddingFish,
                         ::testing::Values(FishCount{"AfterTheTutorial", true, false, 1, 1},
                                           FishCount{"DuringTheTutorial", false, false, 0, 0},
                                           FishCount{"WhileRebuilding", true, true, 0, 0}),
                         [](const auto& info) { return info.param.name; });

TEST_F(SmallTank, ANewFishHangsLastInTheTankUnscaledAndSwimsFromARandomSpot) {
    openAfterTutorial();
    manager().InstantiateFishPrefab(1);
    manager().InstantiateFishPrefab(1);
    // Stops the test here if a fish is missing, since back() and fish()[0] below need a filled
    // list.
    ASSERT_EQ(fish().size(), 2u);
    Node* last = fish().back();
    EXPECT_EQ(last, manager().clone);
    EXPECT_EQ(last->localScale().y, 1);
    // No frame runs between the two calls, so neither fish has swum yet and the difference comes
    // from their starting spots.
    EXPECT_NE(fish()[0]->localPosition(), last->localPosition());
    EXPECT_EQ(GlobalVariables::fishIndexes[1], 2);
    EXPECT_TRUE(Log::contains("Fish added 2"));
}

TEST_F(SmallTank, AFishKindOutsideTheListAddsNothing) {
    openAfterTutorial();
    // Kinds 0 and 1 exist in this tank, so 2 is the first index past the end and -1 the one before
    // the start.
    manager().InstantiateFishPrefab(2);
    manager().InstantiateFishPrefab(-1);
    EXPECT_TRUE(fish().empty());
    EXPECT_EQ(GlobalVariables::fishInTank(), 0);
}

TEST_F(SmallTank, ClearingEmptiesTheTankButKeepsThePlaceHolders) {
    openAfterTutorial();
    manager().SetDeco(1);
    manager().SetDeco(6);
    manager().InstantiateFishPrefab(0);
    manager().InstantiateFishPrefab(1);
    h.frames(1);
    manager().ClearTank();
    // The nodes are counted a frame after clearing, so a removal that takes effect only at the end
    // of a frame is done by then.
    h.frames(1);
    EXPECT_TRUE(fish().empty());
    // The fish hung beside the sand, so one remaining child means that they alone went. The sand's
    // two children are the holders, which must survive with empty pictures so that a later choice
    // has somewhere to go.
    ASSERT_EQ(tank().childCount(), 1u);
    EXPECT_EQ(tank().child(0)->name(), "Sand");
    EXPECT_EQ(tank().child(0)->childCount(), 2u);
    EXPECT_EQ(holderSprite(0), "");
    EXPECT_EQ(holderSprite(1), "");
    EXPECT_EQ(GlobalVariables::fishInTank(), 0);
    EXPECT_EQ(GlobalVariables::decoIndexes, std::vector<int>(5, -1));
    EXPECT_TRUE(decoButtonAvailable(1));
    EXPECT_TRUE(decoButtonAvailable(6));
}

// --- the load routine

TEST_F(SmallTank, SavedDecorationsComeBackWithoutBeingRecordedAgain) {
    open();
    // Written after open and before any time passes, so the load routine finds it as if it came
    // from a save. The 5 stands in place 1, so only the second holder gets a picture.
    GlobalVariables::decoIndexes = {-1, 5, -1, -1, -1};
    GlobalVariables::decoTutorialShown = true;
    h.seconds(kLoadSeconds);
    EXPECT_EQ(holderSprite(0), "");
    EXPECT_EQ(holderSprite(1), "deco/deco06_shipwreck");
    EXPECT_FALSE(decoButtonAvailable(5));
    EXPECT_TRUE(decoButtonAvailable(4));
    // The summary line checked next starts with "DecoIndexes", which does not match this prefix,
    // so it does not disturb the count of zero.
    EXPECT_EQ(countLines("DecoIndex pos: "), 0);
    EXPECT_TRUE(Log::contains("DecoIndexes -1 5 -1 -1 -1"));
}

TEST_F(SmallTank, SavedFishComeBackKindByKindWithoutBeingCountedTwice) {
    open();
    GlobalVariables::fishIndexes[0] = 2;
    GlobalVariables::fishIndexes[1] = 1;
    GlobalVariables::decoTutorialShown = true;
    // One frame at a time until the first fish appear: all of kind 0 at once.
    int frames = 0;
    while (fish().empty() && frames++ < 120) h.frames(1);
    // The loop gives up after 120 frames, so a rebuild that brings no fish fails the checks below
    // instead of hanging the test. The flag must still be up here, as kind 1 is yet to come.
    EXPECT_TRUE(GlobalVariables::sceneLoading);
    EXPECT_EQ(fishOfKind(0), 2);
    h.frames(2);
    EXPECT_EQ(fishOfKind(0), 2);
    EXPECT_EQ(fishOfKind(1), 1);
    EXPECT_FALSE(GlobalVariables::sceneLoading);
    // Counting the rebuilt fish again would turn the saved 2 and 1 into 4 and 2.
    EXPECT_EQ(GlobalVariables::fishIndexes[0], 2);
    EXPECT_EQ(GlobalVariables::fishIndexes[1], 1);
    EXPECT_EQ(countLines("Fish added "), 0);
    EXPECT_EQ(tutorial(), nullptr) << "the tutorial removes itself once shown";
}

TEST_F(SmallTank, BeforeTheTutorialOnlyDecorationsComeBackAndTheTutorialStarts) {
    open();
    GlobalVariables::fishIndexes[0] = 2;
    GlobalVariables::decoIndexes = {0, -1, -1, -1, -1};
    h.seconds(kLoadSeconds);
    EXPECT_TRUE(fish().empty());
    EXPECT_EQ(holderSprite(0), "deco/deco01_seaweed");
    // The saved count has to survive although no fish was rebuilt from it.
    EXPECT_EQ(GlobalVariables::fishIndexes[0], 2);
    EXPECT_TRUE(h.node("Canvas/DecorationTutorial/Hand"));
}

TEST_F(SmallTank, AFreshGameStartsTheTutorialAfterTheRebuildWaits) {
    open();
    // 0.2 s of waits, five frames for the holders, then 0.3 s.
    h.seconds(0.2f + 0.3f - 0.05f);
    // 0.45 s have passed, less than the 0.5 s of waits even without the five frames.
    EXPECT_FALSE(h.node("Canvas/DecorationTutorial/Hand"));
    EXPECT_TRUE(GlobalVariables::sceneLoading);
    // Brings the total to 0.6 s, which leaves 0.1 s beyond the waits for the five frames.
    h.seconds(0.15f);
    EXPECT_FALSE(GlobalVariables::sceneLoading);
    EXPECT_TRUE(h.node("Canvas/DecorationTutorial/Hand"));
    EXPECT_TRUE(fish().empty());
    for (int d = 0; d < 8; ++d)
        EXPECT_EQ(decoButtonAvailable(d), false) << "locked by the tutorial";
}

}  // namespace
}  // namespace ff::test
