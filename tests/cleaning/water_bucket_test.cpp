// The water bucket's two screens played through: five loads lower the water
// rectangle by its whole height and five raise it again, the fresh-water
// picture comes and stays, and each scoop glides to the current surface.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "bucket_tool_scene.h"
#include "cleaning/cleaning_manager.h"
#include "cleaning/cleaning_tutorial.h"
#include "platform/animation/animator.h"
#include "platform/base/log.h"
#include "platform/base/screen.h"
#include "platform/ui/image.h"

namespace ff::test {
namespace {

constexpr float kHeight = 500;  // the water rectangle's, canvas units
constexpr float kLoad = kHeight / 5;

// The water "Canvas/InsideTank/Water" fills the tank, its pivot on its top
// edge; six bucket pictures "WaterBucket/bucket0" (empty) to "bucket5"
// (full); the glide target is the water's top plus (0, 0.3, 0).
class WaterBucketTest : public BucketToolTest {
  protected:
    void SetUp() override { open(kWaterBucket); }

    Node& water() const { return *find("Canvas/InsideTank/Water"); }
    float top() const { return water().rect().offsetMax().y; }
    std::string waterPicture() const { return water().get<Image>()->sprite.name; }
    bool away() const { return animator().getBool("WaterBucketAway"); }
};

TEST_F(WaterBucketTest, FiveLoadsEmptyTheTankAndFiveFillItAgain) {
    const float full = top();
    const float bottom = water().rect().offsetMin().y;
    ASSERT_FLOAT_EQ(water().rectSize().y, kHeight);
    bringFirstUse();
    for (int n = 1; n <= 5; ++n) {
        startLoad(kTank);
        EXPECT_EQ(animator().currentStateName(), "GetWater");
        h->seconds(0.7f);
        EXPECT_FLOAT_EQ(top(), full - kLoad * static_cast<float>(n - 1)) << "load " << n;
        h->seconds(0.1f);
        EXPECT_FLOAT_EQ(top(), full - kLoad * static_cast<float>(n)) << "load " << n;
        load(kBigBucket);
        EXPECT_EQ(animator().currentStateName(), "PourWater");
    }
    EXPECT_FLOAT_EQ(water().rectSize().y, 0);
    EXPECT_FLOAT_EQ(water().rect().offsetMin().y, bottom);
    EXPECT_EQ(waterPicture(), "WaterBucket/fresh");
    std::vector<std::string> out(5, "Animation started");
    out.push_back("All water is out");
    EXPECT_EQ(infoLines(), out);
    EXPECT_TRUE(find("Canvas/CleaningTutorial")->get<CleaningTutorial>()->decosMode);
    EXPECT_FALSE(bigBucket().getBool("BucketStayAway"));
    h->seconds(1.3f);
    EXPECT_FALSE(toolNode().activeSelf());
    EXPECT_FALSE(away());
    EXPECT_EQ(manager().nextScreenIndex(), 3);

    Log::clear();
    bringScreen(kWaterBucket.secondScreen);
    EXPECT_EQ(picture(), "WaterBucket/bucket5");
    for (int n = 1; n <= 5; ++n) {
        load(kBigBucket);
        EXPECT_EQ(animator().currentStateName(), "GetWaterFromBucket");
        startLoad(kTank);
        h->seconds(0.5f);
        EXPECT_FLOAT_EQ(top(), full - kLoad * static_cast<float>(6 - n)) << "load " << n;
        h->seconds(0.1f);
        EXPECT_FLOAT_EQ(top(), full - kLoad * static_cast<float>(5 - n)) << "load " << n;
        if (n < 5) h->seconds(0.4f);
    }
    EXPECT_FLOAT_EQ(top(), full);
    EXPECT_FLOAT_EQ(water().rectSize().y, kHeight);
    EXPECT_EQ(waterPicture(), "WaterBucket/fresh");
    std::vector<std::string> in(5, "Animation started");
    in.push_back("All water is in");
    EXPECT_EQ(infoLines(), in);
    EXPECT_TRUE(away());
    EXPECT_TRUE(bigBucket().getBool("BucketStayAway"));
    h->seconds(1.7f);
    EXPECT_FALSE(toolNode().activeSelf());
    EXPECT_FALSE(away());
    EXPECT_EQ(manager().nextScreenIndex(), 10);
}

// The hooks of the scoop animation: the glide aims at the surface as the
// last load left it.
TEST_F(WaterBucketTest, ScoopGlidesToTheLoweredSurface) {
    const Vec3 surface = water().position();
    bringFirstUse();
    load(kTank);
    load(kBigBucket);
    Vec3 goal = water().position() + Vec3{0, 0.3f, 0};
    EXPECT_NEAR(goal.y - 0.3f, surface.y - kLoad * Camera::canvasScale(), 1e-3f);
    startLoad(kTank);
    tool().isAnimating = true;
    tool().moveTowards = true;
    h->seconds(0.6f);
    EXPECT_FALSE(tool().moveTowards);
    EXPECT_LE(glm::length(toolNode().position() - goal), 0.15f);
}

}  // namespace
}  // namespace ff::test
