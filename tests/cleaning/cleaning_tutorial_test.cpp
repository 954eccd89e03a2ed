// The cleaning hand: when and where it shows, the destination markers, the
// slide and what a touch does to it.
#include <gtest/gtest.h>

#include <string>

#include "cleaning/cleaning_tutorial.h"
#include "cleaning/decos_script.h"
#include "cleaning/register.h"
#include "platform/animation/animator.h"
#include "platform/base/log.h"
#include "platform/headless/headless.h"
#include "support/test_support.h"

namespace ff::test {
namespace {

// The tutorial at the origin with its hand; ToolA active at (1, 0), ToolB
// inactive; the bucket at (-3, 0); targets T0..T3, T3 at (4, 4); markers
// I0..I2; tank places 0 to 4, of which place 3 is the first of 1 to 5 that
// holds a "Deco". Its animator's "HandTapAndDrag" starts the slide 0.4 s in.
class CleaningHand : public ::testing::Test {
  protected:
    void SetUp() override {
        registerCleaningTypes();
        Log::clear();
        DecosScript::decosOut = false;
        ASSERT_TRUE(h.load("Tutorial"));
        node = h.engine().find("Tutorial");
        tutorial = node->get<CleaningTutorial>();
        ASSERT_NE(tutorial, nullptr);
        h.frames(1);
    }
    // By path from a scene root, inactive nodes included.
    Node* find(const std::string& path) {
        std::size_t slash = path.find('/');
        Node* root = h.engine().find(path.substr(0, slash));
        return slash == std::string::npos ? root : root->find(path.substr(slash + 1));
    }
    bool handShown() { return find("Tutorial/Hand")->activeSelf(); }
    std::string state() { return node->get<Animator>()->currentStateName(); }
    Vec3 pos() { return node->position(); }
    void touch() {
        h.press({0, 0});
        h.frames(1);
    }
    void lift() {
        h.release();
        h.frames(1);
    }

    TempDir dir;
    Headless h{dir.path(), 1, assetRoots("cleaning/fixtures")};
    Node* node = nullptr;
    CleaningTutorial* tutorial = nullptr;
};

TEST_F(CleaningHand, PlacedAfterTwoAndAHalfSecondsShownAfterThree) {
    EXPECT_FALSE(handShown());
    h.seconds(2.4f);
    EXPECT_EQ(pos(), Vec3(0, 0, 0));
    h.seconds(0.15f);
    EXPECT_EQ(pos(), Vec3(1, 0, 0));
    h.seconds(0.4f);
    EXPECT_FALSE(handShown());
    EXPECT_EQ(state(), "New State");
    h.seconds(0.1f);
    EXPECT_TRUE(handShown());
    EXPECT_EQ(state(), "HandTapAndDrag");
}

struct Pointing {
    const char* name;
    bool decosMode;
    bool decosOut;
    bool toolBActive;
    const char* expected;  // node the hand shows over
};

class CleaningHandPoints : public CleaningHand, public ::testing::WithParamInterface<Pointing> {};

TEST_P(CleaningHandPoints, AtTheObjectToPickUp) {
    const Pointing& p = GetParam();
    tutorial->decosMode = p.decosMode;
    DecosScript::decosOut = p.decosOut;
    find("Tools/ToolB")->setActive(p.toolBActive);
    h.seconds(3.05f);
    EXPECT_TRUE(handShown());
    EXPECT_EQ(pos(), find(p.expected)->position());
}

INSTANTIATE_TEST_SUITE_P(
    Cases, CleaningHandPoints,
    ::testing::Values(Pointing{"OnlyActiveTool", false, true, false, "Tools/ToolA"},
                      Pointing{"LastActiveTool", false, false, true, "Tools/ToolB"},
                      Pointing{"FirstPlaceWithDeco", true, true, false, "InsideTank/Place3/Deco"},
                      Pointing{"BucketOnceDecosAreOut", true, false, false, "Bucket"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(CleaningHand, NoActiveToolLeavesTheHandWhereItWas) {
    find("Tools/ToolA")->setActive(false);
    node->setPosition({-1, 2, 0});
    h.seconds(3.05f);
    EXPECT_TRUE(handShown());
    EXPECT_EQ(pos(), Vec3(-1, 2, 0));
}

TEST_F(CleaningHand, NoDecoInThePlacesLeavesTheHandWhereItWas) {
    tutorial->decosMode = true;
    DecosScript::decosOut = true;
    find("InsideTank/Place3/Deco")->setName("Gone");
    find("InsideTank/Place4/Deco")->setName("Gone");
    h.seconds(3.05f);
    EXPECT_EQ(pos(), Vec3(0, 0, 0));
}

TEST_F(CleaningHand, MarkersFollowTheTargetNumber) {
    tutorial->SetTarget(1);
    h.seconds(3.05f);
    EXPECT_TRUE(find("Indicators/I1")->activeSelf());

    tutorial->SetTarget(3);  // no marker for it: the shown one goes
    EXPECT_FALSE(find("Indicators/I1")->activeSelf());
    touch();
    lift();
    h.seconds(3.05f);
    EXPECT_TRUE(handShown());
    for (const char* marker : {"Indicators/I0", "Indicators/I1", "Indicators/I2"})
        EXPECT_FALSE(find(marker)->activeSelf()) << marker;
}

TEST_F(CleaningHand, BadTargetNumberIsLoggedAndIgnored) {
    tutorial->SetTarget(0);
    tutorial->SetTarget(4);
    tutorial->SetTarget(-1);
    EXPECT_TRUE(Log::contains("CleaningTutorial: no target 4"));
    h.seconds(3.05f);
    EXPECT_TRUE(find("Indicators/I0")->activeSelf());
}

// From ToolA (1, 0) to T3 (4, 4): 5 units in about one second.
TEST_F(CleaningHand, SlidesToTheTargetInAboutASecond) {
    tutorial->SetTarget(3);
    h.seconds(3.05f + 0.4f);  // the animation hook starts the slide
    h.seconds(0.5f);
    float left = glm::length(find("Targets/T3")->position() - pos());
    EXPECT_GT(left, 1.5f);
    EXPECT_LT(left, 3.5f);
    h.seconds(0.7f);
    EXPECT_LE(glm::length(find("Targets/T3")->position() - pos()), 0.1f);
}

TEST_F(CleaningHand, ANewTargetDuringTheSlideTakesOver) {
    tutorial->SetTarget(0);
    h.seconds(3.05f + 0.4f + 0.3f);
    tutorial->SetTarget(3);
    h.seconds(3);
    EXPECT_LE(glm::length(find("Targets/T3")->position() - pos()), 0.1f);
}

TEST_F(CleaningHand, TouchStopsTheSlideAndHidesTheHand) {
    tutorial->SetTarget(0);
    h.seconds(3.05f + 0.4f + 0.3f);
    ASSERT_NE(pos(), Vec3(1, 0, 0));
    touch();
    EXPECT_FALSE(handShown());
    EXPECT_FALSE(find("Indicators/I0")->activeSelf());
    EXPECT_EQ(state(), "New State");
    EXPECT_EQ(pos(), Vec3(1, 0, 0));
    h.seconds(1);
    EXPECT_EQ(pos(), Vec3(1, 0, 0));
}

TEST_F(CleaningHand, ReleaseRestartsTheWaitAndTouchCancelsIt) {
    h.seconds(2);
    touch();
    h.seconds(0.2f);
    lift();
    h.seconds(2.5f);  // 4.7 s in: the first wait would have shown it
    EXPECT_FALSE(handShown());
    h.seconds(0.6f);
    EXPECT_TRUE(handShown());
}

}  // namespace
}  // namespace ff::test
