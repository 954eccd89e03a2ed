// The decorations' two screens, played with the pointer: into the bucket and
// back to their own places, drops over nothing, the glide home and the end
// of each screen on the last arrival.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "cleaning/cleaning_manager.h"
#include "cleaning/cleaning_tutorial.h"
#include "cleaning/decos_script.h"
#include "cleaning/register.h"
#include "platform/animation/animator.h"
#include "platform/base/log.h"
#include "platform/headless/headless.h"
#include "platform/triggers/trigger_area.h"
#include "platform/ui/canvas.h"
#include "platform/ui/image.h"
#include "platform/ui/ui_group.h"
#include "support/test_support.h"

namespace ff::test {
namespace {

// A point of the canvas over no place, slot or bucket, below the drag limit.
const Vec2 kNowhere{960, 700};
const Vec3 kCarriedScale{0.5f, 0.5f, 1};

// Two decorations in their tank places 1 and 2 (sorting orders 3 and 4,
// resting at (20, -10)), a bucket whose slots for them are its slot node's
// children 1 and 2, and the flow, started on the decorations-out screen.
class Decorations : public ::testing::Test {
  protected:
    void SetUp() override {
        registerCleaningTypes();
        Log::clear();
        ASSERT_TRUE(h.load("Decos"));
        h.frames(1);
        manager = h.node("CleaningManager")->get<CleaningManager>();
        a = h.node("Canvas/InsideTank/Place1/DecoA");
        b = h.node("Canvas/InsideTank/Place2/DecoB");
        ASSERT_TRUE(manager && a && b);
        advanceTo(2);
        ASSERT_TRUE(DecosScript::decosOut);
    }
    void advanceTo(int index) {
        while (manager->nextScreenIndex() <= index) manager->activateNextScreen();
    }
    Node* at(const char* path) { return h.node(path); }
    // Picks the decoration up where it is and holds it over `point` for a
    // frame, so that a contact there has begun.
    void carry(Node& deco, Vec2 point) {
        h.press(Headless::screenPointOf(deco));
        h.moveTo(point);
        h.frames(1);
    }
    void drop(Node& deco, Vec2 point) {
        carry(deco, point);
        h.release();
    }
    void dropOn(Node& deco, const char* path) { drop(deco, h.screenPointOf(path)); }
    void bothIntoTheBucketAndOnToDecorationsIn() {
        dropOn(*a, "Canvas/PlayerObjects/Bucket");
        dropOn(*b, "Canvas/PlayerObjects/Bucket");
        h.seconds(1.8f);
        advanceTo(7);
        ASSERT_FALSE(DecosScript::decosOut);
    }
    // Frames until the glide ends: it snaps exactly onto home once a frame
    // brings it within 0.2. At speed 60 and 60 frames a second each frame
    // covers two thirds of the way left, so the last position short of home
    // lies 0.2 to 0.6 away.
    void expectGlidesTo(Node& deco, Vec3 home) {
        float last = -1;
        for (int frame = 0; frame < 120 && deco.localPosition() != home; ++frame) {
            last = glm::distance(deco.localPosition(), home);
            h.frames(1);
        }
        EXPECT_EQ(deco.localPosition(), home);
        EXPECT_GE(last, 0.2f);
        EXPECT_LT(last, 0.6f);
    }
    static bool tankLook(const Node& deco) {
        for (const auto& child : deco.children())
            if (!child->activeSelf()) return false;
        return !deco.get<Image>()->enabled();
    }
    static bool carriedLook(const Node& deco) {
        for (const auto& child : deco.children())
            if (child->activeSelf()) return false;
        return deco.get<Image>()->enabled();
    }
    static int sortingOrder(const Node& deco) { return deco.get<Canvas>()->sortingOrder; }
    static bool touchable(const Node& deco) {
        auto* group = deco.get<UIGroup>();
        return group->interactable || group->blocksRaycasts;
    }
    std::string bucketState() {
        return at("Canvas/PlayerObjects/Bucket")->get<Animator>()->currentStateName();
    }
    bool decosMode() { return at("Canvas/CleaningTutorial")->get<CleaningTutorial>()->decosMode; }

    TempDir dir;
    Headless h{dir.path(), 1, assetRoots("cleaning/fixtures")};
    CleaningManager* manager = nullptr;
    Node* a = nullptr;
    Node* b = nullptr;
};

TEST_F(Decorations, CreationShowsTheTankLook) {
    EXPECT_TRUE(tankLook(*a));
    EXPECT_TRUE(tankLook(*b));
}

TEST_F(Decorations, CarriedOverTheBucketItLandsInItsSlotAndTakesNoMoreTouches) {
    carry(*a, h.screenPointOf("Canvas/PlayerObjects/Bucket"));
    EXPECT_EQ(a->parent(), at("Canvas/PlayerObjects/Bucket/Slots/Slot1"));
    EXPECT_TRUE(carriedLook(*a));
    EXPECT_EQ(sortingOrder(*a), 1);
    EXPECT_EQ(a->localScale(), kCarriedScale);
    EXPECT_FALSE(touchable(*a));
    EXPECT_EQ(CleaningManager::numOfDecos, 1);
    h.release();
    expectGlidesTo(*a, {0, 0, 10});

    drop(*a, kNowhere);  // it lies in the bucket and cannot be picked up again
    EXPECT_EQ(a->parent(), at("Canvas/PlayerObjects/Bucket/Slots/Slot1"));
    EXPECT_EQ(CleaningManager::numOfDecos, 1);
    EXPECT_FALSE(Log::contains("All decos out!"));
    EXPECT_TRUE(DecosScript::decosOut);
}

// Settled in its slot, a contact that begins again (its area switched off
// and on) does not count it a second time.
TEST_F(Decorations, ALandedDecorationCountsOnce) {
    dropOn(*a, "Canvas/PlayerObjects/Bucket");
    h.seconds(0.5f);
    auto* area = a->get<TriggerArea>();
    area->setEnabled(false);
    area->setEnabled(true);
    h.frames(3);
    EXPECT_EQ(CleaningManager::numOfDecos, 1);
}

enum class LetGo { Release, Pause };

class DecorationsLetGo : public Decorations, public ::testing::WithParamInterface<LetGo> {
  protected:
    void letGo() {
        if (GetParam() == LetGo::Release)
            h.release();
        else
            h.pause(true);
    }
};

TEST_P(DecorationsLetGo, OverNothingWhileComingOutItGoesBackToItsTankPlace) {
    carry(*a, kNowhere);
    EXPECT_EQ(a->parent()->name(), "Canvas");
    EXPECT_TRUE(carriedLook(*a));
    letGo();
    EXPECT_EQ(a->parent(), at("Canvas/InsideTank/Place1"));
    EXPECT_TRUE(tankLook(*a));
    EXPECT_EQ(sortingOrder(*a), 3);
    EXPECT_EQ(a->localScale(), Vec3(1, 1, 1));
    expectGlidesTo(*a, {20, -10, 10});
    EXPECT_EQ(CleaningManager::numOfDecos, 2);
    EXPECT_TRUE(touchable(*a));
}

TEST_P(DecorationsLetGo, OverNothingWhileGoingInItGoesBackToItsBucketSlot) {
    bothIntoTheBucketAndOnToDecorationsIn();
    carry(*b, kNowhere);
    letGo();
    EXPECT_EQ(b->parent(), at("Canvas/PlayerObjects/Bucket/Slots/Slot2"));
    EXPECT_TRUE(carriedLook(*b));
    EXPECT_EQ(sortingOrder(*b), 2);
    EXPECT_EQ(b->localScale(), kCarriedScale);
    expectGlidesTo(*b, {0, 0, 10});
    EXPECT_EQ(CleaningManager::numOfDecos, 2);
}

INSTANTIATE_TEST_SUITE_P(Ways, DecorationsLetGo, ::testing::Values(LetGo::Release, LetGo::Pause),
                         [](const auto& info) {
                             return info.param == LetGo::Release ? "Release" : "Pause";
                         });

// Whichever decoration comes last ends the screen.
class DecorationsOrder : public Decorations,
                         public ::testing::WithParamInterface<std::vector<int>> {
  protected:
    Node* nth(int i) { return GetParam()[static_cast<std::size_t>(i)] == 0 ? a : b; }
};

TEST_P(DecorationsOrder, TheLastIntoTheBucketEndsTheScreen) {
    dropOn(*nth(0), "Canvas/PlayerObjects/Bucket");
    EXPECT_FALSE(Log::contains("All decos out!"));
    EXPECT_NE(bucketState(), "BucketAway");

    dropOn(*nth(1), "Canvas/PlayerObjects/Bucket");
    EXPECT_TRUE(Log::contains("All decos out!"));
    EXPECT_FALSE(DecosScript::decosOut);
    EXPECT_EQ(bucketState(), "BucketAway");
    EXPECT_FALSE(decosMode());
    EXPECT_EQ(CleaningManager::numOfDecos, 0);

    h.seconds(1.6f);
    EXPECT_EQ(manager->nextScreenIndex(), 3);
    h.seconds(0.15f);
    EXPECT_EQ(manager->nextScreenIndex(), 4);
    EXPECT_EQ(CleaningManager::numOfDecos, 2);
}

TEST_P(DecorationsOrder, TheLastBackInItsPlaceEndsTheScreen) {
    bothIntoTheBucketAndOnToDecorationsIn();
    at("Canvas/CleaningTutorial")->get<CleaningTutorial>()->decosMode = true;
    Log::clear();
    const char* places[] = {"Canvas/InsideTank/Place1", "Canvas/InsideTank/Place2"};
    for (int i = 0; i < 2; ++i) {
        EXPECT_FALSE(Log::contains("All decos in!")) << i;
        dropOn(*nth(i), places[GetParam()[static_cast<std::size_t>(i)]]);
    }
    EXPECT_TRUE(Log::contains("All decos in!"));
    EXPECT_EQ(bucketState(), "BucketAway");
    EXPECT_FALSE(decosMode());

    h.seconds(1.7f);
    EXPECT_EQ(manager->nextScreenIndex(), 8);
    h.seconds(0.15f);
    EXPECT_EQ(manager->nextScreenIndex(), 9);
    EXPECT_EQ(CleaningManager::numOfDecos, 2);
}

INSTANTIATE_TEST_SUITE_P(Orders, DecorationsOrder,
                         ::testing::Values(std::vector<int>{0, 1}, std::vector<int>{1, 0}),
                         [](const auto& info) { return info.param[0] == 0 ? "AThenB" : "BThenA"; });

TEST_F(Decorations, GoingInOnlyItsOwnPlaceTakesIt) {
    bothIntoTheBucketAndOnToDecorationsIn();
    carry(*a, h.screenPointOf("Canvas/InsideTank/Place2"));
    h.frames(2);
    EXPECT_EQ(a->parent()->name(), "Canvas");
    EXPECT_EQ(CleaningManager::numOfDecos, 2);

    h.moveTo(h.screenPointOf("Canvas/InsideTank/Place1"));
    h.frames(1);
    EXPECT_EQ(a->parent(), at("Canvas/InsideTank/Place1"));
    EXPECT_TRUE(tankLook(*a));
    EXPECT_EQ(sortingOrder(*a), 3);
    EXPECT_EQ(a->localScale(), Vec3(1, 1, 1));
    EXPECT_FALSE(touchable(*a));
    EXPECT_EQ(CleaningManager::numOfDecos, 1);
    h.release();
    expectGlidesTo(*a, {0, 0, 10});
}

}  // namespace
}  // namespace ff::test
