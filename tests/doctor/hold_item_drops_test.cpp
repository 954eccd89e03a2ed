// Drop tools: one contact settles a spot, opens a pop-up or a panel, starts
// timed work or sends the tool to the spot; the other tools freeze while one
// works and glide home when freed; sub-tools in a panel finish their parent's
// spot together.
#include <gtest/gtest.h>

#include <string>

#include "core/global_variables.h"
#include "doctor/doctor_tutorial.h"
#include "doctor/level_manager.h"
#include "hold_item_scene.h"
#include "mechanics/item_drag_script.h"
#include "platform/animation/animator.h"
#include "platform/base/log.h"

namespace ff::test {
namespace {

class HoldItemDrops : public ::testing::Test {
  protected:
    Headless& h() { return s.driver(); }
    bool dragOn(const std::string& path) { return s.at(path)->get<ItemDragScript>()->enabled(); }
    // Drops the tool on its only spot.
    void drop(const std::string& tool) {
        s.holdOver(tool, *s.tool(tool).targetItems.at(0));
        s.release();
    }
    HoldItemScene s{"HoldItemDrops"};
    LevelManager& level = *LevelManager::levelManager;
};

TEST_F(HoldItemDrops, TimedWorkDoesTheSpotAfterItsWaitAndFreesTheToolsAfterTheClock) {
    HoldItemOverItem& clock = s.tool("Clock");
    drop("Clock");
    EXPECT_FALSE(clock.itemsDone[0]);
    EXPECT_TRUE(clock.alreadyWaiting);
    h().seconds(0.5f);
    EXPECT_FALSE(dragOn("Canvas/Tools/Pill")) << "frozen after 0.4 s";
    EXPECT_FALSE(dragOn("Canvas/Outer"));
    h().seconds(1.3f);
    EXPECT_FALSE(clock.itemsDone[0]);
    EXPECT_FALSE(Log::contains("The clock is ticking..."));
    h().seconds(0.3f);
    EXPECT_TRUE(clock.itemsDone[0]);
    EXPECT_FALSE(clock.alreadyWaiting);
    EXPECT_TRUE(Log::contains("The clock is ticking..."));
    // Its last spot: counted once the clock has run, then a short pause.
    h().seconds(3.5f);
    EXPECT_EQ(level.itemsUsedCounter, 0);
    h().seconds(0.4f);
    EXPECT_EQ(level.itemsUsedCounter, 1);
    EXPECT_EQ(s.state("Canvas/DoneMarks/ClockDone"), "ItemDoneAnimation");
    EXPECT_FALSE(dragOn("Canvas/Tools/Pill"));
    h().seconds(0.7f);
    EXPECT_TRUE(dragOn("Canvas/Tools/Pill"));
    EXPECT_TRUE(dragOn("Canvas/Outer"));
    EXPECT_FALSE(DoctorTutorial::tutorialPaused);

    // Timed work that ends again on the finished tool (its pop-up chosen
    // anew) does not count it twice.
    clock.WaitForItemToFinishWorking(0.1f);
    h().seconds(5);
    EXPECT_EQ(level.itemsUsedCounter, 1);
}

TEST_F(HoldItemDrops, FreezingWithoutDelayTakesEffectInTheNextFrame) {
    s.tool("Clock").startRoutine(&HoldItemOverItem::DisableMovementForAllItemsAfterTime, 0.0f);
    EXPECT_TRUE(dragOn("Canvas/Tools/Ice"));
    h().frames(1);
    EXPECT_FALSE(dragOn("Canvas/Tools/Ice"));
    EXPECT_FALSE(dragOn("Canvas/Outer"));
    s.tool("Clock").EnableMovementForAllItems();
    EXPECT_TRUE(dragOn("Canvas/Tools/Ice"));
    EXPECT_TRUE(dragOn("Canvas/Outer"));
    EXPECT_TRUE(s.at("Canvas/Outer")->get<ItemDragScript>()->returningToStartPosition);
}

TEST_F(HoldItemDrops, APopUpDropOpensTheTargetsOwnPopUpAndOpensItAgainOnceDone) {
    HoldItemOverItem& pill = s.tool("Pill");
    drop("Pill");
    EXPECT_TRUE(s.at("Canvas/PopUps/PopA")->activeSelf());
    EXPECT_FALSE(s.at("Canvas/PopUps/PopB")->activeSelf());
    EXPECT_FALSE(pill.itemsDone[0]) << "only the pop-up's choice settles it";
    EXPECT_TRUE(DoctorTutorial::tutorialPaused);
    h().seconds(0.1f);
    EXPECT_FALSE(dragOn("Canvas/Tools/Clock")) << "frozen after 0.05 s";

    // The pop-up's choice did the spot; a new drop shows the pop-up again.
    pill.itemsDone[0] = true;
    s.at("Canvas/PopUps/PopA")->setActive(false);
    pill.EnableMovementForAllItems();
    h().seconds(1);
    drop("Pill");
    EXPECT_TRUE(s.at("Canvas/PopUps/PopA")->activeSelf());

    s.at("Canvas/PopUps/PopA")->setActive(false);
    pill.EnableMovementForAllItems();
    pill.thisItemOpensMiniGame = true;
    h().seconds(1);
    drop("Pill");
    EXPECT_FALSE(s.at("Canvas/PopUps/PopA")->activeSelf()) << "it leads to a mini-game";
}

TEST_F(HoldItemDrops, AToolThatGoesToItsSpotAnimatesThereThenOpensItsPopUp) {
    Node& ice = s.toolNode("Ice");
    Node& bump = *s.at("Canvas/Spots/Bump");
    drop("Ice");
    h().frames(2);
    EXPECT_EQ(ice.localPosition().x, bump.localPosition().x);
    EXPECT_EQ(ice.localPosition().y, bump.localPosition().y);
    EXPECT_EQ(s.state("Canvas/Tools/Ice"), "JustDragIsTrueAnimation");
    EXPECT_FALSE(s.at("Canvas/PopUps/PopB")->activeSelf());
    h().seconds(2.1f);
    EXPECT_TRUE(s.at("Canvas/PopUps/PopB")->activeSelf());
    EXPECT_EQ(s.state("Canvas/Tools/Ice"), "IceIdle");
    EXPECT_TRUE(ice.get<ItemDragScript>()->returnToStartPosition);
    // The pop-up's freeze resumes after the routine freed the tools.
    h().frames(2);
    EXPECT_FALSE(dragOn("Canvas/Tools/Clock"));
}

TEST_F(HoldItemDrops, AToolWhoseSpotIsDeletedWhileItStaysThereStopsQuietly) {
    drop("Ice");
    h().frames(2);
    ASSERT_EQ(s.state("Canvas/Tools/Ice"), "JustDragIsTrueAnimation");
    Log::clear();
    s.at("Canvas/Spots/Bump")->destroy();
    h().seconds(2.1f);
    EXPECT_EQ(s.at("Canvas/Spots/Bump"), nullptr);
    EXPECT_FALSE(s.at("Canvas/PopUps/PopB")->activeSelf()) << "the routine ended at its wait";
    EXPECT_TRUE(Log::texts().empty()) << ::testing::PrintToString(Log::texts());
}

TEST_F(HoldItemDrops, TheKitsSubToolsFinishItsSpotTogether) {
    HoldItemOverItem& kit = s.tool("Kit");
    drop("Kit");
    ASSERT_TRUE(s.at("Canvas/Panel")->activeSelf());
    EXPECT_FALSE(kit.itemsDone[0]);
    h().frames(2);
    drop("Canvas/Panel/Group/SubA");
    EXPECT_TRUE(s.tool("Canvas/Panel/Group/SubA").CheckIfAllItemsAreFinished());
    EXPECT_FALSE(kit.itemsDone[0]);
    EXPECT_FALSE(s.at("Canvas/Panel/Button/Tick")->activeSelf());
    EXPECT_EQ(level.itemsUsedCounter, 0) << "a sub-tool never counts by itself";
    drop("Canvas/Panel/Group/SubB");
    EXPECT_TRUE(kit.itemsDone[0]);
    EXPECT_TRUE(s.at("Canvas/Panel/Button/Tick")->activeSelf());
    EXPECT_EQ(s.state("Canvas/DoneMarks/KitDone"), "ItemDoneAnimation");
    EXPECT_EQ(level.itemsUsedCounter, 1);

    // Opened again, a finished sub-tool shows its mark at the end at once.
    s.at("Canvas/Panel")->setActive(false);
    s.at("Canvas/DoneMarks/SubADone")->get<Animator>()->play("Rest");
    s.at("Canvas/Panel")->setActive(true);
    EXPECT_EQ(s.state("Canvas/DoneMarks/SubADone"), "ItemDoneAnimation");
    EXPECT_EQ(s.at("Canvas/DoneMarks/SubADone")->get<Animator>()->normalizedTime(), 1);
}

TEST_F(HoldItemDrops, AFinishedToolThatCountsNothingAwardsNoCoins) {
    // The counter already stands at the goal: only an addition may finish the patient.
    level.itemsRequired = 0;
    GlobalVariables::coins = 50;
    drop("Kit");
    h().frames(2);
    drop("Canvas/Panel/Group/SubA");
    ASSERT_TRUE(s.tool("Canvas/Panel/Group/SubA").CheckIfAllItemsAreFinished());
    h().frames(2);
    EXPECT_EQ(GlobalVariables::coins, 50);
    EXPECT_TRUE(s.at("Canvas/DoctorTutorial")->activeSelf());
}

}  // namespace
}  // namespace ff::test
