// The doctor hint: which tool it points at, when it shows, the pause the
// tools put on it, its glide and what a touch does to it.
#include <gtest/gtest.h>

#include <algorithm>
#include <ostream>
#include <string>

#include "doctor/doctor_tutorial.h"
#include "doctor/hold_item_over_item.h"
#include "doctor/register.h"
#include "doctor/taping_item.h"
#include "platform/animation/animator.h"
#include "platform/base/log.h"
#include "platform/headless/headless.h"
#include "support/test_support.h"

namespace ff::test {
namespace {

// "Canvas/DoctorTutorial" at the origin with its hand; in "Tools" the
// hold-over tools ToolA (1, 0), ToolB (2, 0), ToolD (4, 0) and the tapping
// tool ToolC (3, 0), none with targets (so all finished until a test gives
// them an undone one); the glide target at (2, 4). Its animator's
// "HandTapAndDrag" starts the glide 0.4 s in.
class DoctorHint : public ::testing::Test {
  protected:
    // The pause flag and the log are shared by the whole program, so both are reset before the
    // scene loads; a flag or a line left by an earlier test could otherwise decide this one. The
    // frame at the end lets the loaded scene run once before a test acts on it.
    void SetUp() override {
        registerDoctorTypes();
        Log::clear();
        DoctorTutorial::tutorialPaused = false;
        ASSERT_TRUE(h.load("DoctorTutorial"));
        node = h.engine().find("Canvas/DoctorTutorial");
        tutorial = node->get<DoctorTutorial>();
        ASSERT_NE(tutorial, nullptr);
        h.frames(1);
    }
    Node* tool(const char* name) { return h.engine().find("Tools")->child(name); }
    // Null for ToolC, which has only the tapping script; setUnfinished relies on that to pick its
    // branch.
    HoldItemOverItem* holding(const char* name) { return tool(name)->get<HoldItemOverItem>(); }
    // Leaves a hold-over tool with one spot done and one open, so a tool counts as unfinished
    // while a single spot remains. On a tool carrying both scripts only the hold-over list
    // changes.
    void setUnfinished(const char* name) {
        if (auto* hold = holding(name))
            hold->itemsDone = {true, false};
        else
            tool(name)->get<TapingItem>()->itemsDone = {false};
    }
    bool handShown() { return node->child("Hand")->activeSelf(); }
    std::string state() { return node->get<Animator>()->currentStateName(); }
    Vec3 pos() { return node->position(); }
    // A touch somewhere away from the tools, then its release.
    void touchAndRelease() {
        h.press({1, 1});
        h.release();
    }

    // Declared before the driver, whose initialiser takes its path; the directory is then also
    // destroyed after the driver.
    TempDir dir;
    Headless h{dir.path(), 1, assetRoots("doctor/fixtures")};
    Node* node = nullptr;
    DoctorTutorial* tutorial = nullptr;
};

// The samples bracket both moments after the release: the hint is still at the origin at 3.1 s and
// on ToolB at 3.25 s, its hand hidden at 3.65 s and shown at 3.75 s. No tool stands at the origin,
// so that position means the hint has not moved yet. ToolB has no prerequisite, hence no line
// about another item being completed.
TEST_F(DoctorHint, MovesToTheNextUnfinishedToolAfterTheIdleTimeAndShowsHalfASecondLater) {
    setUnfinished("ToolB");
    touchAndRelease();
    h.seconds(3.1f);
    EXPECT_EQ(pos(), Vec3(0, 0, 0));
    h.seconds(0.15f);
    EXPECT_EQ(pos(), tool("ToolB")->position());
    EXPECT_TRUE(Log::contains("ToolB Has holding script needs another item? False"));
    EXPECT_FALSE(Log::contains("another item completed?"));
    h.seconds(0.4f);
    EXPECT_FALSE(handShown());
    EXPECT_EQ(state(), "New State");
    h.seconds(0.1f);
    EXPECT_TRUE(handShown());
    EXPECT_EQ(state(), "HandTapAndDrag");
}

struct Search {
    const char* name;
    // Null entries are skipped, so a case may name a single tool.
    const char* unfinished[2];  // tools given undone work
    const char* inactive;       // a tool switched off, or nullptr
    const char* expected;
};

void PrintTo(const Search& c, std::ostream* os) {
    *os << c.name;
}

class DoctorHintSearch : public DoctorHint, public ::testing::WithParamInterface<Search> {};

TEST_P(DoctorHintSearch, PointsAtTheFirstActiveToolWithWorkLeft) {
    const Search& c = GetParam();
    for (const char* name : c.unfinished)
        if (name) setUnfinished(name);
    if (c.inactive) tool(c.inactive)->setActive(false);
    // Started directly instead of by a touch, with the same idle wait; 3.3 s is just past the
    // move.
    tutorial->StartTutorial();
    h.seconds(3.3f);
    EXPECT_EQ(pos(), tool(c.expected)->position());
}

// The first case gives ToolB its work before ToolA, to show that the order of the tools decides
// and not the order in which they got work. The last leaves ToolA its work but switches it off, so
// the hint goes on to ToolD.
INSTANTIATE_TEST_SUITE_P(
    Order, DoctorHintSearch,
    ::testing::Values(Search{"FirstInOrder", {"ToolB", "ToolA"}, nullptr, "ToolA"},
                      Search{"TappingTool", {"ToolC", "ToolD"}, nullptr, "ToolC"},
                      Search{"InactiveSkipped", {"ToolA", "ToolD"}, "ToolA", "ToolD"}),
    [](const auto& info) { return std::string(info.param.name); });

// ToolA's hold-over list is empty and so counts as finished, while its added tapping script has an
// undone spot. ToolD is there as the alternative: a search that judged ToolA by its hold-over
// script alone would end at (4, 0), not (1, 0).
TEST_F(DoctorHint, AFinishedHoldOverToolWithUnfinishedTappingIsJudgedAsTapping) {
    auto* tapping = tool("ToolA")->add<TapingItem>();
    tapping->itemsDone = {false};
    setUnfinished("ToolD");
    tutorial->StartTutorial();
    h.seconds(3.3f);
    EXPECT_EQ(pos(), tool("ToolA")->position());
    EXPECT_FALSE(Log::contains("ToolA Has holding script"));
}

// ToolB is searched before ToolD, so landing on ToolD can only come from the prerequisite.
TEST_F(DoctorHint, ADependentToolPointsAtItsPrerequisiteUntilThatIsFinished) {
    HoldItemOverItem* dependent = holding("ToolB");
    dependent->itemNeedsToBeDoneBeforeThisOne = true;
    dependent->itemThatNeedToBeDone = holding("ToolD");
    setUnfinished("ToolB");
    setUnfinished("ToolD");
    touchAndRelease();
    h.seconds(3.3f);
    EXPECT_EQ(pos(), tool("ToolD")->position());
    EXPECT_TRUE(Log::contains("ToolB Has holding script needs another item? True"));
    EXPECT_TRUE(Log::contains("ToolB Has holding script another item completed? False"));

    holding("ToolD")->itemsDone = {true};
    // The first round already logged that ToolB needs another item; left in the log, that line
    // would satisfy the check below by itself.
    Log::clear();
    touchAndRelease();
    h.seconds(3.3f);
    EXPECT_EQ(pos(), tool("ToolB")->position());
    EXPECT_TRUE(Log::contains("ToolB Has holding script needs another item? True"));
    EXPECT_TRUE(Log::contains("ToolB Has holding script another item completed? True"));
}

// Six seconds are well past the 3.75 s after which a release normally shows the hand. Unpausing
// starts a full wait of its own: still hidden at 3.6 s, shown by 3.8 s.
TEST_F(DoctorHint, PausedReleaseDoesNotBringItBackUnpausingShowsIt) {
    setUnfinished("ToolA");
    DoctorTutorial::tutorialPaused = true;
    touchAndRelease();
    h.seconds(6);
    EXPECT_FALSE(handShown());
    EXPECT_EQ(pos(), Vec3(0, 0, 0));

    tutorial->UnpauseTutorial();
    EXPECT_FALSE(DoctorTutorial::tutorialPaused);
    h.seconds(3.6f);
    EXPECT_FALSE(handShown());
    h.seconds(0.2f);
    EXPECT_TRUE(handShown());
    EXPECT_EQ(pos(), tool("ToolA")->position());
}

// With no work left the search has nowhere to send the hint, so it keeps ToolC's position, yet the
// hand still appears after the usual wait.
TEST_F(DoctorHint, WithEveryToolFinishedItShowsWhereItLastWas) {
    setUnfinished("ToolC");
    touchAndRelease();
    h.seconds(3.3f);
    ASSERT_EQ(pos(), tool("ToolC")->position());

    tool("ToolC")->get<TapingItem>()->itemsDone = {true};
    touchAndRelease();
    h.seconds(3.6f);
    EXPECT_FALSE(handShown());
    h.seconds(0.2f);
    EXPECT_TRUE(handShown());
    EXPECT_EQ(pos(), tool("ToolC")->position());
}

TEST_F(DoctorHint, GlidesToTheTargetAndATouchSendsItBackHidden) {
    setUnfinished("ToolA");
    touchAndRelease();
    h.seconds(3.8f);
    ASSERT_TRUE(handShown());
    h.seconds(0.4f + 1.2f);  // the animation's glide event, then about a second
    Vec3 target = h.engine().find("Target")->position();
    EXPECT_LE(glm::length(pos() - target), 0.1f);

    // Checked without a release: the press alone hides the hand, resets the animation and puts the
    // hint back on the tool it glided from.
    h.press({1, 1});
    EXPECT_FALSE(handShown());
    EXPECT_EQ(state(), "New State");
    EXPECT_EQ(pos(), tool("ToolA")->position());
    EXPECT_TRUE(Log::contains("Position set to: ToolA"));
}

// Touches come far more often than demonstrations: only a touch that stops
// a hand showing the way is logged, once each time.
TEST_F(DoctorHint, OnlyAHandStoppedWhileShowingTheWayIsLogged) {
    auto putBack = [] {
        const auto texts = Log::texts();
        return std::count(texts.begin(), texts.end(), "Position set to: ToolA");
    };
    setUnfinished("ToolA");
    touchAndRelease();
    h.seconds(3.8f + 0.4f + 1.2f);
    Log::clear();
    // Half a second between touches is far below the idle time, so each touch restarts the wait
    // before the hand can show.
    for (int touch = 0; touch < 10; ++touch) {
        touchAndRelease();
        h.seconds(0.5f);
    }
    EXPECT_EQ(putBack(), 1) << "the first touch stopped the glide; the rest found it hidden";

    // With the half second that ended the loop, this is 4.6 s after the last touch: the hand shows
    // at about 3.75 s and glides 0.4 s later. The log is not cleared here, so the count goes on
    // from 1 to 2.
    h.seconds(3.7f + 0.4f);  // shown again and gliding
    touchAndRelease();
    EXPECT_EQ(putBack(), 2);
}

// Six seconds pass in all but only three since the second touch, so the hint has not moved; a wait
// still running from the first would have moved it. The last 0.9 s makes 3.9 s, enough for the
// hand.
TEST_F(DoctorHint, ATouchBeforeTheHandShowsStartsTheWaitAgain) {
    setUnfinished("ToolA");
    touchAndRelease();
    h.seconds(3);
    touchAndRelease();
    h.seconds(3);
    EXPECT_EQ(pos(), Vec3(0, 0, 0));
    h.seconds(0.9f);
    EXPECT_TRUE(handShown());
}

}  // namespace
}  // namespace ff::test
