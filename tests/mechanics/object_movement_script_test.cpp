// Fish swimming: the step, the border contacts, the random turns and the start.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cmath>

#include "mechanics/object_movement_script.h"
#include "mechanics/register.h"
#include "platform/base/log.h"
#include "platform/base/random.h"
#include "platform/headless/headless.h"
#include "platform/scene/node.h"
#include "support/test_support.h"

namespace ff::test {
namespace {

constexpr float kDegToRad = 3.14159265358979323846f / 180.0f;
constexpr float kNear = 1e-4f;

int countLines(const std::string& text) {
    int n = 0;
    for (const std::string& line : Log::texts()) n += line == text;
    return n;
}

// A 1000 x 600 tank with one fish: borders at +-400 / +-200, speed 50 (a
// step of 0.5), tilts up to 20 degrees, turns every 1 to 2 seconds.
class FishSwimming : public ::testing::Test {
  protected:
    // The types must be registered before load() builds a scene from them. With the log cleared, a
    // test can count lines, or rule them out, without seeing those of an earlier test.
    void SetUp() override {
        registerMechanicsTypes();
        Log::clear();
    }
    // Fetches both pointers anew on each call, since a test may load a second scene and the old
    // ones belong to the first. A failed ASSERT leaves just this helper, not the calling test.
    void load(const char* scene = "Tank") {
        ASSERT_TRUE(h.load(scene));
        fishNode = h.node("Canvas/Tank/Fish");
        ASSERT_NE(fishNode, nullptr);
        fish = fishNode->get<ObjectMovementScript>();
        ASSERT_NE(fish, nullptr);
    }
    // Puts the fish somewhere with a heading, its axis in line with its mirroring.
    void place(Vec2 at, float heading, bool mirrored) {
        fishNode->setLocalPosition({at.x, at.y, 0});
        fishNode->setLocalEulerAngles({0, 0, heading});
        fishNode->setLocalScale({mirrored ? -1.0f : 1.0f, 1, 1});
        // The fish moves against this axis: a step is -0.5 times the vector turned by the heading.
        // With (1, 0, 0) and heading 0 that is (-0.5, 0), so an unmirrored fish swims left. The
        // sign has to match the scale set above.
        fish->translationVector = {mirrored ? -1.0f : 1.0f, 0, 0};
    }
    Vec2 pos() const { return Vec2(fishNode->localPosition()); }
    float heading() const { return fishNode->localEulerAngles().z; }
    bool mirrored() const { return fishNode->localScale().x < 0; }
    bool turnPending() const { return fish->isScheduled(&ObjectMovementScript::RandomRedirect); }

    TempDir dir;
    // Takes its folder from dir, so dir must stay declared before it. Members are destroyed in
    // reverse order, so the engine is gone before the folder is.
    Headless h{dir.path(), 7, assetRoots("mechanics/fixtures")};
    Node* fishNode = nullptr;
    ObjectMovementScript* fish = nullptr;
};

TEST_F(FishSwimming, StepFollowsTheHeadingAndIgnoresFrameTimeAndScale) {
    struct Case {
        const char* name;
        Vec3 scale;
        float heading;
        float frameTime;
        Vec2 step;
    };
    const float c30 = 0.5f * std::cos(30 * kDegToRad), s30 = 0.5f * std::sin(30 * kDegToRad);
    const Case cases[] = {
        {"not mirrored, level", {1, 1, 1}, 0, 1 / 60.0f, {-0.5f, 0}},
        {"not mirrored, tilted", {1, 1, 1}, 30, 1 / 60.0f, {-c30, -s30}},
        {"mirrored, tilted", {-1, 1, 1}, 30, 1 / 60.0f, {c30, s30}},
        {"a long frame", {1, 1, 1}, 30, 1 / 20.0f, {-c30, -s30}},
        {"a big fish", {3, 3, 1}, -30, 1 / 60.0f, {-c30, s30}},
    };
    load();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        place({0, 0}, c.heading, c.scale.x < 0);
        // Has to follow place(), which would put the size back to 1. The axis set there stays, so
        // a scale of 3 does not lengthen the step.
        fishNode->setLocalScale(c.scale);
        // At 1/20 s a step scaled by time would be three times as long, about 1.3 instead of 0.433
        // across.
        h.engine().runFrame(c.frameTime);
        EXPECT_NEAR(pos().x, c.step.x, kNear);
        EXPECT_NEAR(pos().y, c.step.y, kNear);
    }
}

TEST_F(FishSwimming, ABorderPushesTheFishBackInTheSameFrame) {
    struct Case {
        const char* name;
        Vec2 start;
        float heading;
        bool mirrored;
        Vec2 end;
        bool contact;
    };
    // In the tilted case the step is (-0.492, -0.087) and the push of 1 is (0.174, -0.985), so the
    // fish ends near (-0.319, 199.928).
    const float s10 = std::sin(10 * kDegToRad), c10 = std::cos(10 * kDegToRad);
    // The step comes before the border test, and equality counts as contact: from -399.5 the step
    // reaches exactly -400, and the push of 2.5 leaves the fish at -397.5.
    const Case cases[] = {
        // Steps of 0.5; push-backs of 1 at the top, 2.5 at the bottom and sides.
        {"exactly on the top border", {0, 200}, 0, false, {-0.5f, 199}, true},
        {"exactly on the bottom border", {0, -200}, 0, false, {-0.5f, -197.5f}, true},
        {"onto the left border", {-399.5f, 0}, 0, false, {-397.5f, 0}, true},
        {"onto the right border", {399.5f, 0}, 0, true, {397.5f, 0}, true},
        // The push runs along the fish's own (tilted) down axis.
        {"tilted beyond the top",
         {0, 201},
         10,
         false,
         {-0.5f * c10 + s10, 201 - 0.5f * s10 - c10},
         true},
        {"just inside", {0, 199}, 0, false, {-0.5f, 199}, false},
    };
    load();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A contact leaves a turn scheduled. Without this, the last case would find the turn of
        // the case before it and look like a contact.
        fish->cancelScheduled();
        place(c.start, c.heading, c.mirrored);
        h.frames(1);
        EXPECT_NEAR(pos().x, c.end.x, kNear);
        EXPECT_NEAR(pos().y, c.end.y, kNear);
        EXPECT_EQ(turnPending(), c.contact);
    }
}

// At speed 0 the fish stays on the border and turns in every frame, so each
// frame samples the turn.
TEST_F(FishSwimming, BorderTurnsDrawFromTheirRangesEvenWhenTheFishStandsStill) {
    enum class Flips { Always, Sometimes };
    struct Case {
        const char* name;
        Vec2 at;
        float maxAngle;
        float low, high;  // for a fish not mirrored before the turn
        Flips flips;
        const char* line;
    };
    // The reversed ranges have a maxAngle of 1, below the other bound of 2: at the top the draw
    // then lies between -2 and -1.
    const Case cases[] = {
        {"top, mid-tank", {0, 200}, 20, -20, -2, Flips::Sometimes, nullptr},
        {"top, reversed range", {0, 200}, 1, -2, -1, Flips::Sometimes, nullptr},
        {"bottom, mid-tank", {0, -200}, 20, 2, 20, Flips::Sometimes, nullptr},
        {"bottom, reversed range", {0, -200}, 1, 1, 2, Flips::Sometimes, nullptr},
        {"top, side zone", {300, 200}, 20, -20, -2, Flips::Always, nullptr},
        {"bottom, side zone", {-300, -200}, 20, 2, 20, Flips::Always, nullptr},
        {"side, middle band", {400, 0}, 20, -20, 20, Flips::Always, "redirected Random"},
        {"side, low band", {400, -140}, 20, 0.2f, 20, Flips::Always, "redirected Up"},
        {"side, high band", {-400, 140}, 20, -20, -0.2f, Flips::Always, "redirected Down"},
    };
    constexpr int kFrames = 40;
    load();
    fish->movementSpeed = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Log::clear();
        fish->maxAngle = c.maxAngle;
        place(c.at, 0, false);
        int flips = 0;
        for (int i = 0; i < kFrames; ++i) {
            bool before = mirrored();
            h.frames(1);
            // A mirrored fish gets the drawn angle with its sign turned, so this undoes it. At the
            // top, a heading of 7 on a fish mirrored before the turn means a draw of -7, which
            // lies in -20 to -2.
            float r = before ? -heading() : heading();
            EXPECT_GE(r, c.low);
            EXPECT_LE(r, c.high);
            flips += mirrored() != before;
        }
        // Exact equality, because at speed 0 the push-backs are zero as well as the step. A push
        // would take the fish off the border and end the sampling.
        EXPECT_EQ(pos(), c.at);
        EXPECT_TRUE(turnPending());
        if (c.flips == Flips::Always) {
            EXPECT_EQ(flips, kFrames);
        } else {
            EXPECT_GT(flips, 0);
            EXPECT_LT(flips, kFrames);
        }
        if (c.line) {
            EXPECT_EQ(countLines(c.line), kFrames);
        }
    }
}

// Just beyond the top right corner: the step leaves the fish inside the side
// border, the top push (along its tilted down axis) moves it onto it again.
TEST_F(FishSwimming, ACornerRunsTheTopTurnAndThenTheSideTurnFromWhereTheTopLeftIt) {
    load();
    // The step takes x from 400.4 to 399.908, inside the side border, with y at 200.413 still
    // beyond the top. The top push adds (0.174, -0.985), giving (400.081, 199.428): beyond the
    // side border again and high enough for the "Down" band.
    place({400.4f, 200.5f}, 10, false);
    Random::seed(99);
    h.frames(1);

    // The same draws again: the top turn (no flip test in a side zone) and
    // its delay, then the side turn of the fish the top turn flipped.
    Random::seed(99);
    float topTurn = Random::range(-20.0f, -2.0f);
    // The delay itself is not needed, but the draw must be made to keep the generator in step;
    // without it sideTurn would come from the wrong draw.
    Random::range(1.0f, 2.0f);
    float sideTurn = Random::range(-20.0f, -0.2f);
    Vec2 step = -0.5f * Vec2(std::cos(10 * kDegToRad), std::sin(10 * kDegToRad));
    Vec2 topPush{std::sin(10 * kDegToRad), -std::cos(10 * kDegToRad)};
    Vec2 sidePush = -2.5f * Vec2(std::cos(topTurn * kDegToRad), std::sin(topTurn * kDegToRad));
    Vec2 end = Vec2(400.4f, 200.5f) + step + topPush + sidePush;
    EXPECT_NEAR(pos().x, end.x, kNear);
    EXPECT_NEAR(pos().y, end.y, kNear);
    EXPECT_FLOAT_EQ(heading(), -sideTurn);  // turned while mirrored
    EXPECT_FALSE(mirrored());               // flipped twice
    EXPECT_EQ(fish->translationVector, Vec3(1, 0, 0));
    EXPECT_EQ(countLines("redirected Down"), 1);
    EXPECT_TRUE(turnPending());
}

TEST_F(FishSwimming, SideTurnsHeadAwayFromTheNearerBand) {
    struct Case {
        const char* name;
        Vec2 start;
        bool mirrored;
        int dx, dy;  // signs of the next step
    };
    // The starts at the walls lie 0.1 short of the border and the fish swims towards it, so the
    // first step of 0.5 makes contact. The other two already stand on the top or bottom border.
    const Case cases[] = {
        {"right wall, low", {399.9f, -150}, true, -1, 1},
        {"right wall, high", {399.9f, 150}, true, -1, -1},
        {"left wall, low", {-399.9f, -150}, false, 1, 1},
        {"left wall, high", {-399.9f, 150}, false, 1, -1},
        {"top, side zone", {300, 200}, false, 1, -1},
        {"bottom, side zone", {-300, -200}, true, -1, 1},
    };
    load();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        place(c.start, 0, c.mirrored);
        h.frames(1);
        // Measured from after the contact frame, since that one mixes a step with a push. After a
        // push of 1 or 2.5 the next step of 0.5 stays clear of the border.
        Vec2 before = pos();
        h.frames(1);
        Vec2 step = pos() - before;
        EXPECT_EQ(step.x > 0 ? 1 : -1, c.dx);
        EXPECT_EQ(step.y > 0 ? 1 : -1, c.dy);
    }
}

TEST_F(FishSwimming, RandomTurnsRenewThemselves) {
    load();
    // Equal bounds make the random delay exactly 1 s, or 60 frames, so the test can name the frame
    // of the turn.
    fish->redirectTimeMin = fish->redirectTimeMax = 1;
    fish->InitializeMovement(0, 0, 0, 0, false, false);
    float first = heading();
    h.frames(59);
    EXPECT_EQ(heading(), first) << "turned before 1 s";
    h.frames(1);
    float second = heading();
    EXPECT_NE(second, first);
    EXPECT_TRUE(turnPending());
    h.frames(60);
    EXPECT_NE(heading(), second);
}

TEST_F(FishSwimming, ABorderContactReplacesThePendingTurn) {
    load();
    fish->redirectTimeMin = fish->redirectTimeMax = 1;
    fish->InitializeMovement(0, 0, 0, 0, false, false);
    h.frames(30);
    fishNode->setLocalPosition({0, 200, 0});
    h.frames(1);  // contact at 31/60 s: the next turn is due at 91/60 s
    float afterContact = heading();
    // Back to mid-tank, so that no further contact restarts the delay: 60 steps of 0.5 cover just
    // 30 units.
    fishNode->setLocalPosition({0, 0, 0});
    h.frames(59);
    EXPECT_EQ(heading(), afterContact) << "the cancelled turn still ran";
    h.frames(1);
    EXPECT_NE(heading(), afterContact);
}

TEST_F(FishSwimming, AFishSwitchedOffAndOnMidTankWaitsForABorderToTurnAgain) {
    load();
    fish->InitializeMovement(0, 0, 0, 0, false, false);
    h.frames(10);
    // Disabling drops the scheduled turn, and enabling does not bring it back.
    fish->setEnabled(false);
    EXPECT_FALSE(turnPending());
    fish->setEnabled(true);
    float kept = heading();
    // 3 s, longer than the longest delay of 2 s, so a turn that was still waiting would have come.
    h.frames(180);
    EXPECT_EQ(heading(), kept);
    EXPECT_FALSE(turnPending());
    fishNode->setLocalPosition({0, 200, 0});
    h.frames(1);
    EXPECT_TRUE(turnPending());
}

TEST_F(FishSwimming, OnlyCleaningFishStartTurningOnTheirOwn) {
    struct Case {
        const char* scene;
        bool turns;
    };
    for (const Case& c : {Case{"AquariumCleaning", true}, Case{"Tank", false}}) {
        SCOPED_TRACE(c.scene);
        load(c.scene);
        h.frames(1);
        EXPECT_EQ(heading() != 12, c.turns);  // the scene's fish starts at 12 degrees
        EXPECT_EQ(turnPending(), c.turns);
    }
}

TEST_F(FishSwimming, InitializeMovementAddsToTheSceneValuesEachTime) {
    load();
    fish->translationVector = {-1, 0, 0};
    fish->InitializeMovement(0.5f, 15, 0.25f, 0.5f, false, false);
    fish->InitializeMovement(0.5f, 15, 0.25f, 0.5f, false, false);
    // Two calls add up: the speed is 50 + 2 * 0.5 = 51, the angle 20 + 2 * 15 = 50, and the times
    // are 1 + 2 * 0.25 = 1.5 and 2 + 2 * 0.5 = 3.
    EXPECT_FLOAT_EQ(fish->movementSpeed, 51);
    EXPECT_FLOAT_EQ(fish->maxAngle, 50);
    EXPECT_FLOAT_EQ(fish->redirectTimeMin, 1.5f);
    EXPECT_FLOAT_EQ(fish->redirectTimeMax, 3);
    EXPECT_EQ(fish->translationVector, Vec3(1, 0, 0));
    EXPECT_FALSE(mirrored());
    EXPECT_LE(std::abs(heading()), 50);
}

TEST_F(FishSwimming, BordersComeFromTheParentsRectangle) {
    load();
    fish->setParentAsBorder = true;
    fish->borderOffset = 90;
    fish->InitializeMovement(0, 0, 0, 0, false, false);
    // Half the parent's size less the offset: 600 / 2 - 90 = 210 and 1000 / 2 - 90 = 410.
    EXPECT_FLOAT_EQ(fish->topBorder, 210);
    EXPECT_FLOAT_EQ(fish->botBorder, -210);
    EXPECT_FLOAT_EQ(fish->rightBorder, 410);
    EXPECT_FLOAT_EQ(fish->leftBorder, -410);
}

TEST_F(FishSwimming, ARandomStartLiesInsideTheBorders) {
    load();
    for (int i = 0; i < 20; ++i) {
        fish->InitializeMovement(0, 0, 0, 0, true, false);
        Vec3 s = fish->spawnPosition;
        EXPECT_GT(s.x, -400);
        EXPECT_LT(s.x, 400);
        EXPECT_GT(s.y, -200);
        EXPECT_LT(s.y, 200);
        EXPECT_EQ(fishNode->localPosition(), Vec3(s.x, s.y, 0));
    }
    EXPECT_TRUE(Log::texts().empty());
}

TEST_F(FishSwimming, ARandomStartOnABorderIsNotTaken) {
    load();
    fish->leftBorder = fish->rightBorder = 50;  // every draw lands on both side borders
    fishNode->setLocalPosition({-10, 20, 0});
    fish->InitializeMovement(0, 0, 0, 0, true, false);
    EXPECT_EQ(fishNode->localPosition(), Vec3(-10, 20, 0));
    // The refused draw stays in spawnPosition although the node was not moved to it.
    EXPECT_EQ(fish->spawnPosition.x, 50);
    EXPECT_TRUE(Log::contains(
        "Starting position is out of borders. Check if borders are set correctly, or change the "
        "starting position"));
}

// Fish pictures face right and sit on a child mirrored in x (the fixture's
// "Picture"), so through all turns and flips a fish faces the way it swims.
TEST_F(FishSwimming, AFishFacesTheWayItSwims) {
    load();
    Node* picture = fishNode->child("Picture");
    fish->movementSpeed = 0;
    fish->InitializeMovement(500, 0, 0, 0, true, true);  // 5 units a frame: many walls
    int straight = 0;
    for (int frame = 0; frame < 1200; ++frame) {
        Vec2 before = pos();
        float turn = heading();
        bool flip = mirrored();
        h.frames(1);
        if (heading() != turn || mirrored() != flip) continue;  // turned in this frame
        ++straight;
        // Unmirrored, the fish's 1 and the picture's negative x scale multiply to a negative
        // value, facing left, and the step goes left too. A flip turns both signs.
        EXPECT_EQ(pos().x > before.x, picture->lossyScale().x > 0) << "frame " << frame;
    }
    // Without this floor the test could pass having skipped nearly every frame.
    EXPECT_GT(straight, 1000);
}

TEST_F(FishSwimming, AFlipMirrorsAndResetsTheSize) {
    struct Case {
        Vec3 scale;
        Vec3 flipped;
        Vec3 axis;
    };
    // The sign of the old x decides: above zero gives -1, zero or below gives 1. The sizes are
    // dropped, so (2, 3, 1) becomes (-1, 1, 1), and the axis takes the new x.
    const Case cases[] = {
        {{2, 3, 1}, {-1, 1, 1}, {-1, 0, 0}},
        {{-0.5f, 2, 4}, {1, 1, 1}, {1, 0, 0}},
        {{0, 1, 1}, {1, 1, 1}, {1, 0, 0}},
    };
    load();
    for (const Case& c : cases) {
        fishNode->setLocalScale(c.scale);
        fish->flipObject();
        EXPECT_EQ(fishNode->localScale(), c.flipped);
        EXPECT_EQ(fish->translationVector, c.axis);
    }
}

}  // namespace
}  // namespace ff::test
