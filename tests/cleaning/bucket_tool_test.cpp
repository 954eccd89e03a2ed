// What the shovel and the water bucket share, checked on both: the drag,
// the glide back, contacts at the wrong place, the snap at the big bucket
// and its picture a second later, and scenes with references left out.
#include <gtest/gtest.h>

#include <ostream>
#include <string>

#include "bucket_tool_scene.h"
#include "platform/animation/animator.h"
#include "platform/base/log.h"
#include "platform/base/screen.h"
#include "platform/ui/canvas.h"

namespace ff::test {
namespace {

constexpr Vec2 kClear{960, 150};  // a finger spot away from the tank and the big bucket

void expectNear(Vec3 actual, Vec3 expected, float within = 1e-3f) {
    EXPECT_NEAR(actual.x, expected.x, within);
    EXPECT_NEAR(actual.y, expected.y, within);
    EXPECT_NEAR(actual.z, expected.z, within);
}

bool logHas(const std::string& part) {
    for (const std::string& line : Log::texts())
        if (line.find(part) != std::string::npos) return true;
    return false;
}

// Every test here runs once per tool and begins with the tool already brought in for its first
// use.
class BothTools : public BucketToolTest, public ::testing::WithParamInterface<ToolCase> {
  protected:
    void SetUp() override {
        open(GetParam());
        bringFirstUse();
    }
};

// The tool's name becomes part of the test's name, where gtest accepts only letters, digits and
// underscores.
INSTANTIATE_TEST_SUITE_P(Tools, BothTools, ::testing::Values(kShovel, kWaterBucket),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_P(BothTools, FollowsTheFingerTwiceAsFast) {
    h->pressOn(toolPath);
    Vec2 start = toolOnScreen();
    h->moveTo(Vec2{start.x - 200, start.y + 100});
    // draggingSpeed 15, doubled, over a 1/60 s frame: half the way.
    EXPECT_NEAR(toolOnScreen().x, start.x - 100, 0.5f);
    EXPECT_NEAR(toolOnScreen().y, start.y + 50, 0.5f);
}

TEST_P(BothTools, StaysPutWhileAnimating) {
    // Set by hand, as the fixture's animations call no hooks.
    tool().isAnimating = true;
    Vec2 start = toolOnScreen();
    h->pressOn(toolPath);
    h->moveTo(Vec2{start.x - 200, start.y});
    h->frames(3);
    EXPECT_EQ(toolOnScreen(), start);
    tool().isAnimating = false;
    // The finger was never lifted, so the drag resumes by itself once the flag is cleared. One
    // frame covers about 100 of the 200 pixels, and the check asks for more than 50.
    h->frames(1);
    EXPECT_LT(toolOnScreen().x, start.x - 50);
}

TEST_P(BothTools, ReleaseAndPauseBothEndTheDrag) {
    h->pressOn(toolPath);
    EXPECT_TRUE(tool().isHoldingItem);
    h->release();
    EXPECT_FALSE(tool().isHoldingItem);
    // Resuming ends a drag just as pausing does, so both values are tried on a fresh press.
    for (bool paused : {true, false}) {
        h->pressOn(toolPath);
        h->pause(paused);
        EXPECT_FALSE(tool().isHoldingItem) << "paused " << paused;
        h->release();
    }
}

struct DragLimit {
    const char* name;
    ToolCase tool;
    Vec2 finger;  // screen pixels
    // Put into the tool's offsetVector. With the finger at 1800, an offset of 100 still settles at
    // 1875, so the edge limit holds with the offset included.
    float offsetX;
    Vec2 expected;  // where the tool settles
};

void PrintTo(const DragLimit& c, std::ostream* os) {
    *os << c.name;
}

// The side limit differs by tool: the water bucket stops at 1875, 45 pixels short of the edge,
// while the shovel follows the finger to 1919. Both stop at a height of 756.
class DragLimits : public BucketToolTest, public ::testing::WithParamInterface<DragLimit> {};

TEST_P(DragLimits, KeepTheToolOnScreen) {
    const DragLimit& c = GetParam();
    open(c.tool);
    tool().offsetVector = {c.offsetX, 0, 0};
    bringFirstUse();
    h->pressOn(toolPath);
    h->moveTo(c.finger);
    // Half the remaining way goes each frame, so after 20 frames a distance of 1000 pixels is down
    // to about 0.001, far inside the tolerance.
    h->frames(20);
    EXPECT_NEAR(toolOnScreen().x, c.expected.x, 0.5f);
    EXPECT_NEAR(toolOnScreen().y, c.expected.y, 0.5f);
}

// The screen is 1920 x 1080; 70 % of its height is 756.
INSTANTIATE_TEST_SUITE_P(
    Cases, DragLimits,
    ::testing::Values(DragLimit{"BucketAtTheRightEdge", kWaterBucket, {1919, 600}, 0, {1875, 600}},
                      DragLimit{"BucketInside", kWaterBucket, {1800, 600}, 0, {1800, 600}},
                      DragLimit{
                          "BucketOffsetPastTheEdge", kWaterBucket, {1800, 600}, 100, {1875, 600}},
                      DragLimit{"BucketBelowTheTop", kWaterBucket, {1000, 1000}, 0, {1000, 756}},
                      DragLimit{"ShovelAtTheRightEdge", kShovel, {1919, 600}, 0, {1919, 600}},
                      DragLimit{"ShovelBelowTheTop", kShovel, {1000, 1000}, 0, {1000, 756}}),
    [](const auto& info) { return std::string(info.param.name); });

// The offsets sit on either side of each tool's arrival distance. At 0.12 the shovel still has to
// glide, while the water bucket already counts as arrived.
struct GlideBack {
    const char* name;
    ToolCase tool;
    bool toLoadStart;  // else to the bucket's fixed point
    float offset;      // world units from that goal
    // When false, the glide is dropped in its first frame, even 2 units from the goal.
    bool animating;
    bool endsAtOnce;
};

void PrintTo(const GlideBack& c, std::ostream* os) {
    *os << c.name;
}

class GlidesBack : public BucketToolTest, public ::testing::WithParamInterface<GlideBack> {};

// However it ends, the tool is draggable again: sorting order 6, no
// animation flag.
TEST_P(GlidesBack, EndsDraggableAtItsGoal) {
    const GlideBack& c = GetParam();
    open(c.tool);
    bringFirstUse();
    // Sets loadStart, one of the two goals, and waits out the load before the test places the tool
    // itself.
    load(kTank);
    Vec3 goal = c.toLoadStart ? loadStart : Vec3{2.5f, 2.5f, Screen::kCanvasDepth};
    Vec3 from = goal + Vec3{c.offset, 0, 0};
    toolNode().setPosition(from);
    toolNode().get<Canvas>()->sortingOrder = 2;  // as the load's animation sets it
    tool().isAnimating = c.animating;
    // Set last, once position, sorting order and flag are in place, because the next frame acts on
    // all of them.
    tool().moveBack = true;
    h->frames(1);
    if (c.endsAtOnce) {
        // Ending at once means stopping where it is: the tool isn't moved the last bit to the
        // goal.
        expectNear(toolNode().position(), from);
    } else {
        EXPECT_LT(glm::length(toolNode().position() - goal), c.offset);
        // During the glide the tool stays locked and keeps the load's sorting order; both are
        // reset only when it ends.
        EXPECT_TRUE(tool().isAnimating);
        EXPECT_EQ(sortingOrder(), 2);
        // The cap of 600 frames, ten seconds, makes a glide that never ends fail the checks below
        // instead of hanging the test.
        for (int frame = 0; frame < 600 && tool().moveBack; ++frame) h->frames(1);
        // 0.15 is the wider of the two tools' arrival distances, so one bound serves both.
        EXPECT_LE(glm::length(toolNode().position() - goal), 0.15f);
    }
    EXPECT_FALSE(tool().moveBack);
    EXPECT_FALSE(tool().isAnimating);
    EXPECT_EQ(sortingOrder(), 6);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, GlidesBack,
    ::testing::Values(
        GlideBack{"ShovelWithinATenth", kShovel, true, 0.08f, true, true},
        GlideBack{"ShovelFromFurther", kShovel, true, 0.12f, true, false},
        GlideBack{"ShovelAnimationStoppedFirst", kShovel, true, 2, false, true},
        GlideBack{"BucketWithinFifteenHundredths", kWaterBucket, false, 0.12f, true, true},
        GlideBack{"BucketFromFurther", kWaterBucket, false, 0.5f, true, false},
        GlideBack{"BucketAnimationStoppedFirst", kWaterBucket, false, 2, false, true}),
    [](const auto& info) { return std::string(info.param.name); });

// A full tool is taken back to its source and an empty one to its destination; neither contact may
// start a load.
struct Contact {
    ToolCase tool;
    bool firstUse;
    bool full;  // loaded at the source first
};

std::string label(const Contact& c) {
    return std::string(c.tool.name) + (c.firstUse ? "First" : "Second") +
           (c.full ? "FullAtTheSource" : "EmptyAtTheDestination");
}
void PrintTo(const Contact& c, std::ostream* os) {
    *os << label(c);
}

class WrongPlace : public BucketToolTest, public ::testing::WithParamInterface<Contact> {};

TEST_P(WrongPlace, ContactDoesNothing) {
    const Contact& c = GetParam();
    open(c.tool);
    c.firstUse ? bringFirstUse() : bringSecondUse();
    const char* source = c.firstUse ? kTank : kBigBucket;
    const char* destination = c.firstUse ? kBigBucket : kTank;
    if (c.full) {
        load(source);
        // After the load the tool still lies at the source. It is first dragged to a clear spot
        // and let go, so that the contact tested below is a new one.
        h->pressOn(toolPath);
        h->moveTo(kClear);
        h->frames(10);
        h->release();
    }
    // Read only now, because in the second use the load above was itself taken from the big bucket
    // and changed its picture.
    std::string before = picture();
    Log::clear();
    // False means the finger stayed on the place for the full 30 frames and no animation started.
    EXPECT_FALSE(dragOnto(c.full ? source : destination));
    EXPECT_FALSE(tool().isScheduled(&BucketTool::ChangeBucketSprite));
    // The contact is ignored without ending the drag, unlike a load at the big bucket, which does
    // end it.
    EXPECT_TRUE(tool().isHoldingItem);
    EXPECT_TRUE(infoLines().empty());
    h->release();
    // Longer than the one second a picture change takes, so a wrongly scheduled one would show by
    // now.
    h->seconds(1.1f);
    EXPECT_EQ(picture(), before);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, WrongPlace,
    ::testing::Values(Contact{kShovel, true, false}, Contact{kShovel, true, true},
                      Contact{kShovel, false, false}, Contact{kShovel, false, true},
                      Contact{kWaterBucket, true, false}, Contact{kWaterBucket, true, true},
                      Contact{kWaterBucket, false, false}, Contact{kWaterBucket, false, true}),
    [](const auto& info) {
        const Contact& c = info.param;
        return std::string(c.tool.name) + (c.firstUse ? "First" : "Second") +
               (c.full ? "FullAtTheSource" : "EmptyAtTheDestination");
    });

struct AtTheBucket {
    ToolCase tool;
    bool firstUse;  // pours into the big bucket, else takes from it
    Vec3 spot;      // local
    const char* before;
    const char* after;  // the picture of the new count
};

std::string label(const AtTheBucket& c) {
    return std::string(c.tool.name) + (c.firstUse ? "Pours" : "Takes");
}
void PrintTo(const AtTheBucket& c, std::ostream* os) {
    *os << label(c);
}

// Setup stops just before the contact with the big bucket: full from the tank when the tool pours,
// empty when it takes.
class LoadAtTheBucket : public BucketToolTest, public ::testing::WithParamInterface<AtTheBucket> {
  protected:
    void SetUp() override {
        open(GetParam().tool);
        if (GetParam().firstUse) {
            bringFirstUse();
            load(kTank);
        } else {
            bringSecondUse();
        }
    }
};

TEST_P(LoadAtTheBucket, SnapsToItsSpotAndEndsTheDrag) {
    ASSERT_TRUE(dragOnto(kBigBucket));
    expectNear(toolNode().localPosition(), GetParam().spot);
    // The finger is still down, so a drag that had not ended would pull the tool off its spot
    // within these frames.
    h->moveTo(kClear);
    h->frames(5);
    expectNear(toolNode().localPosition(), GetParam().spot);
}

TEST_P(LoadAtTheBucket, ChangesThePictureOneSecondLater) {
    EXPECT_EQ(picture(), GetParam().before);
    // startLoad rather than load, which would itself wait out the second being measured.
    startLoad(kBigBucket);
    // The two waits add up to 1.00 s, with the old picture checked at 0.93 s and the new one at
    // the full second.
    h->seconds(0.93f);
    EXPECT_EQ(picture(), GetParam().before);
    h->seconds(0.07f);
    EXPECT_EQ(picture(), GetParam().after);
}

// The shovel's pictures run from full to empty, the water bucket's from
// empty to full; each use starts on its first picture.
INSTANTIATE_TEST_SUITE_P(
    Cases, LoadAtTheBucket,
    ::testing::Values(
        AtTheBucket{kShovel, true, {410, -150, 0}, "Shovel/bucket2", "Shovel/bucket1"},
        AtTheBucket{kShovel, false, {470, -125, 0}, "Shovel/bucket0", "Shovel/bucket1"},
        AtTheBucket{
            kWaterBucket, true, {420, -150, 0}, "WaterBucket/bucket0", "WaterBucket/bucket1"},
        AtTheBucket{
            kWaterBucket, false, {495, -125, 0}, "WaterBucket/bucket5", "WaterBucket/bucket4"}),
    [](const auto& info) { return label(info.param); });

class BareScene : public BucketToolTest, public ::testing::WithParamInterface<ToolCase> {};

// No flow, tutorial, animator, canvas, pictures or targets: the tool still
// takes its one load, logs what is missing and leaves.
TEST_P(BareScene, LogsWhatIsMissingAndStillLeaves) {
    // The scene is named after the tool, as in "ShovelBare".
    open(GetParam(), std::string(GetParam().name) + "Bare");
    // With no flow in this scene to bring the tool in, the test activates it itself.
    toolNode().setActive(true);
    for (const char* place : {kTank, kBigBucket}) {
        h->pressOn(toolPath);
        h->moveTo(place);
        h->frames(10);
        h->release();
        h->seconds(1);
    }
    // Stands in for the hook at the end of an animation. A single frame must be enough to finish
    // the move back.
    tool().moveBack = true;
    h->frames(1);
    EXPECT_FALSE(tool().moveBack);
    // Time for the tool to leave, after which its node is inactive.
    h->seconds(1.3f);
    EXPECT_FALSE(toolNode().activeSelf());
    // Matched as parts of log lines. The log was last cleared before the scene loaded, so messages
    // from its start count too.
    for (const char* missing :
         {"no CleaningManager", "no animator", "no tutorial", "no bucketImage", "no canvas",
          "No animator on Canvas/PlayerObjects/Bucket"})
        EXPECT_TRUE(logHas(missing)) << missing;
}

INSTANTIATE_TEST_SUITE_P(Tools, BareScene, ::testing::Values(kShovel, kWaterBucket),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace ff::test
