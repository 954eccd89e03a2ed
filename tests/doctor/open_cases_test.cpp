// Scene faults the tools meet at load: they say so in the log and go on.
#include <gtest/gtest.h>

#include "doctor/level_manager.h"
#include "hold_item_scene.h"
#include "platform/base/log.h"

namespace ff::test {
namespace {

TEST(OpenCases, ADrawLargerThanItsCandidatesTakesThemAllAndStillFinishes) {
    HoldItemScene s{"OpenCases"};
    EXPECT_TRUE(Log::contains("Greedy: fewer candidate targets than 3"));
    HoldItemOverItem& greedy = s.tool("Greedy");
    ASSERT_EQ(greedy.targetItems.size(), 2u);
    for (Node* spot : std::vector<NodeRef>(greedy.targetItems)) {
        s.holdOver("Greedy", *spot);
        s.release();
        s.driver().seconds(1);
    }
    EXPECT_TRUE(greedy.CheckIfAllItemsAreFinished());
    EXPECT_EQ(LevelManager::levelManager->itemsUsedCounter, 1);
}

TEST(OpenCases, ADependentItsPrerequisiteDoesNotNameIsReportedAndLeftIdle) {
    HoldItemScene s{"OpenCases"};
    EXPECT_TRUE(
        Log::contains("Stray: Greedy does not name it back as its dependent; it gets no targets"));
    HoldItemOverItem& stray = s.tool("Stray");
    EXPECT_TRUE(stray.targetItems.empty());
    // Carried over a spot it meant to treat, it does nothing and breaks nothing.
    s.holdOver("Stray", *s.at("Canvas/Spots/Spot0"));
    s.release();
    s.driver().seconds(1);
    EXPECT_EQ(LevelManager::levelManager->itemsUsedCounter, 0);
}

}  // namespace
}  // namespace ff::test
