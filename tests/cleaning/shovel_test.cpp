// The shovel's two screens played through: the sand pieces leave the tank
// from the last down and come back from the first up, each at its hand-over
// time; the dig glides to its piece and back; a missing piece is passed over.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "bucket_tool_scene.h"
#include "cleaning/cleaning_manager.h"
#include "cleaning/cleaning_tutorial.h"
#include "platform/animation/animator.h"
#include "platform/base/log.h"
#include "platform/triggers/trigger_area.h"
#include "platform/ui/canvas.h"
#include "platform/ui/image.h"

namespace ff::test {
namespace {

// Two sand pieces, Sand0 and Sand1, so two loads each way; three bucket
// pictures "Shovel/bucket0" (full) to "Shovel/bucket2" (empty). The glide
// target is a piece plus (0, 0.5, 0).
class ShovelTest : public BucketToolTest {
  protected:
    void SetUp() override { open(kShovel); }

    Node* piece(int i) const { return find("Canvas/InsideTank/Sand/Sand" + std::to_string(i)); }
    bool sandShown(int i) const { return piece(i)->get<Image>()->enabled(); }
    bool areaOn() const {
        return find(toolPath + "/Holder/Grip/Edge")->get<TriggerArea>()->enabled();
    }
    bool away() const { return animator().getBool("ShovelAway"); }
    bool decosMode() const {
        return find("Canvas/CleaningTutorial")->get<CleaningTutorial>()->decosMode;
    }
};

TEST_F(ShovelTest, SandOutTakesThePiecesLastFirstAndEndsTheScreen) {
    bringFirstUse();
    EXPECT_EQ(animator().currentStateName(), "ShovelArrive");
    EXPECT_TRUE(areaOn());
    startLoad(kTank);
    EXPECT_EQ(animator().currentStateName(), "DigSand");
    h->seconds(0.85f);
    EXPECT_TRUE(sandShown(1));
    h->seconds(0.1f);
    EXPECT_FALSE(sandShown(1));
    EXPECT_TRUE(sandShown(0));

    load(kBigBucket);
    EXPECT_EQ(animator().currentStateName(), "PourSand");
    load(kTank);
    EXPECT_FALSE(sandShown(0));
    startLoad(kBigBucket);
    EXPECT_EQ(infoLines(),
              (std::vector<std::string>{"Animation Dig started", "Animation Pour started",
                                        "Animation Dig started", "Animation Pour started",
                                        "All sand is out"}));
    EXPECT_FALSE(areaOn());
    EXPECT_FALSE(tool().isHoldingItem);
    EXPECT_TRUE(away());
    EXPECT_TRUE(bigBucket().getBool("BucketStayAway"));
    EXPECT_FALSE(decosMode());

    h->seconds(1.45f);
    EXPECT_NE(bigBucket().currentStateName(), "BucketAway");
    h->seconds(0.1f);
    EXPECT_EQ(bigBucket().currentStateName(), "BucketAway");
    h->seconds(0.6f);
    EXPECT_TRUE(toolNode().activeSelf());
    EXPECT_EQ(manager().nextScreenIndex(), 4);
    h->seconds(0.1f);
    EXPECT_FALSE(toolNode().activeSelf());
    EXPECT_FALSE(find(std::string(kBigBucket) + "/Picture")->activeSelf());
    EXPECT_FALSE(away());
    EXPECT_EQ(manager().nextScreenIndex(), 5);
}

TEST_F(ShovelTest, SandInBringsThePiecesBackFirstUp) {
    bringSecondUse();
    EXPECT_EQ(picture(), "Shovel/bucket0");
    EXPECT_TRUE(find(std::string(kBigBucket) + "/Picture")->activeSelf());
    EXPECT_TRUE(areaOn());
    Log::clear();

    load(kBigBucket);
    EXPECT_EQ(animator().currentStateName(), "DigSandFromBucket");
    startLoad(kTank);
    EXPECT_EQ(animator().currentStateName(), "PourSandToAquarium");
    h->seconds(0.5f);
    EXPECT_FALSE(sandShown(0));
    h->seconds(0.1f);
    EXPECT_TRUE(sandShown(0));
    EXPECT_FALSE(sandShown(1));

    load(kBigBucket);
    startLoad(kTank);
    EXPECT_EQ(infoLines(), (std::vector<std::string>{"Animation started", "Animation started",
                                                     "All sand is in"}));
    EXPECT_FALSE(areaOn());
    EXPECT_TRUE(away());
    EXPECT_TRUE(decosMode());
    h->seconds(0.6f);
    EXPECT_TRUE(sandShown(1));
    h->seconds(1.7f);
    EXPECT_FALSE(toolNode().activeSelf());
    EXPECT_FALSE(away());
    EXPECT_EQ(manager().nextScreenIndex(), 8);
}

// The hooks of the dig animation: first glide, then glide back.
TEST_F(ShovelTest, DigGlidesToItsPieceAndBackToWhereItBegan) {
    bringFirstUse();
    startLoad(kTank);
    Vec3 begin = loadStart;
    Vec3 goal = piece(1)->position() + Vec3{0, 0.5f, 0};
    // Twice the dig's distance per second: the glide takes at most half a second.
    float step = glm::length(goal - begin) * 2 / 60;
    tool().isAnimating = true;
    tool().moveTowards = true;
    Vec3 from = toolNode().position();
    h->frames(1);
    EXPECT_NEAR(glm::length(goal - toolNode().position()), glm::length(goal - from) - step, 1e-3f);
    for (int frame = 1; frame <= 30 && tool().moveTowards; ++frame) h->frames(1);
    EXPECT_FALSE(tool().moveTowards);
    EXPECT_LE(glm::length(toolNode().position() - goal), 0.1f);

    toolNode().get<Canvas>()->sortingOrder = 2;
    tool().moveBack = true;
    h->seconds(0.3f);
    EXPECT_TRUE(tool().isAnimating);
    h->seconds(0.3f);
    EXPECT_FALSE(tool().isAnimating);
    EXPECT_LE(glm::length(toolNode().position() - begin), 0.1f);
    EXPECT_EQ(sortingOrder(), 6);
}

// A scene with fewer pieces than loads: the load without a piece is
// logged, still counts, and the screen ends.
TEST_F(ShovelTest, MissingSandPieceIsPassedOver) {
    piece(0)->destroy();
    h->frames(1);
    bringFirstUse();
    playUse(true);
    bool logged = false;
    for (const Log::Line& line : Log::lines())
        logged |= line.level == Log::Level::Warning &&
                  line.text.find("no sand piece 1") != std::string::npos;
    EXPECT_TRUE(logged);
    EXPECT_FALSE(sandShown(1));
    EXPECT_FALSE(toolNode().activeSelf());
    EXPECT_EQ(manager().nextScreenIndex(), 5);
}

}  // namespace
}  // namespace ff::test
