// Picking a fish up, dragging it under the top marker, dropping it back
// into the tank or on the trash can, and the pause that puts it back.
#include <gtest/gtest.h>

#include "core/global_variables.h"
#include "decoration/decoration_manager.h"
#include "decoration/fish_drag_script.h"
#include "decoration/small_tank.h"
#include "mechanics/object_movement_script.h"
#include "platform/animation/animator.h"
#include "platform/base/screen.h"

namespace ff::test {
namespace {

// Moves a fish by pointer input and checks what the drag script does to its parent, its swimming,
// its holding animation, the trash can and the counts. addFish gives each test the same start: a
// tank after the tutorial with one fish and a chosen count. A press is followed by a frame before
// the pointer moves, so that the script has picked the fish up by then. A release over the trash
// can removes the fish and lowers its count; elsewhere it returns the fish to the tank.
constexpr float kNear = 1e-3f;

class FishDrag : public SmallTank {
  protected:
    // A fish of `kind` in a tank after the tutorial, with `counted` of its
    // kind counted.
    Node& addFish(int kind, int counted = 1) {
        openAfterTutorial();
        manager().InstantiateFishPrefab(kind);
        // Set after adding, because adding has already counted the fish. The count may therefore
        // differ from what swims in the tank, such as 3 or 0 with a single fish.
        GlobalVariables::fishIndexes[kind] = counted;
        h.frames(1);
        return *manager().clone;
    }
    static FishDragScript& drag(Node& fish) { return *fish.get<FishDragScript>(); }
    static bool swimming(Node& fish) { return fish.get<ObjectMovementScript>()->enabled(); }
    // The Animator sits on the fish's first child, so this cannot be asked once that child is
    // destroyed.
    static bool holding(Node& fish) { return fish.child(0)->get<Animator>()->getBool("IsHolding"); }
    static Vec3 spawn(Node& fish) { return fish.get<ObjectMovementScript>()->spawnPosition; }
    Vec2 trash() const { return h.screenPointOf("Canvas/Footer/Trash"); }
};

TEST_F(FishDrag, AHeldFishLeavesTheTankStopsSwimmingAndWriggles) {
    Node& fish = addFish(0);
    h.press(Headless::screenPointOf(fish));
    h.frames(1);
    EXPECT_TRUE(drag(fish).isHoldingItem);
    EXPECT_EQ(fish.parent(), h.node("Canvas"));
    EXPECT_EQ(fish.siblingIndex(), static_cast<int>(h.node("Canvas")->childCount()) - 1);
    EXPECT_FALSE(swimming(fish));
    EXPECT_TRUE(holding(fish));
}

TEST_F(FishDrag, AboveTheTopMarkerTheFishKeepsThatHeightButFollowsSideways) {
    Node& fish = addFish(0);
    // topMarker is a share of the screen's height, so the product is the limit in pixels.
    float top = Screen::height() * drag(fish).topMarker;
    h.press(Headless::screenPointOf(fish));
    h.frames(1);
    for (float x : {300.0f, 1500.0f}) {
        // Ten pixels below the screen's upper edge lies above the marker, so y is held there while
        // x goes on following the pointer.
        h.moveTo(Vec2{x, Screen::height() - 10.0f});
        h.frames(3);
        Vec3 seen = Camera::worldToScreen(fish.position());
        EXPECT_NEAR(seen.y, top, 0.05f);
        EXPECT_NEAR(seen.x, x, 0.05f);
    }
}

TEST_F(FishDrag, DroppedOnTheTrashTheFishGoesAndIsUncounted) {
    Node& fish = addFish(1, 3);
    dragTo(fish, trash());  // the fish is gone with the release's frame
    // The local reference named fish hides the fixture's method, hence this->. The reference must
    // not be used any more, as its node is gone.
    EXPECT_TRUE(this->fish().empty());
    EXPECT_EQ(GlobalVariables::fishIndexes[1], 2);
    EXPECT_EQ(GlobalVariables::fishIndexes[0], 0);
    EXPECT_EQ(trashState(), "TrashScaleDown");
}

TEST_F(FishDrag, ACountAlreadyAtZeroStaysThere) {
    Node& fish = addFish(1, 0);
    dragTo(fish, trash());
    // One fish is trashed while its count is 0; plain subtraction would leave -1.
    EXPECT_EQ(GlobalVariables::fishIndexes[1], 0);
}

TEST_F(FishDrag, OverTheTrashAndAwayTheFishGoesBackToWhereItFirstAppeared) {
    Node& fish = addFish(0);
    h.press(Headless::screenPointOf(fish));
    h.frames(1);
    h.moveTo(trash());
    h.frames(4);
    EXPECT_EQ(trashState(), "TrashScaleUp");
    // Hovering only marks the fish. It is removed on release, and moving away first takes the mark
    // back.
    EXPECT_TRUE(drag(fish).destroyItem);
    h.moveTo(Vec2{900, 600});
    h.frames(4);
    EXPECT_EQ(trashState(), "TrashScaleDown");
    EXPECT_FALSE(drag(fish).destroyItem);
    h.release();
    h.frames(1);
    EXPECT_FALSE(fish.destroyed());
    EXPECT_EQ(fish.parent(), &tank());
    EXPECT_TRUE(swimming(fish));
    EXPECT_FALSE(holding(fish));
    EXPECT_EQ(GlobalVariables::fishIndexes[0], 1);
}

TEST_F(FishDrag, DroppedAnywhereTheFishStartsAgainAtItsSpawnPosition) {
    Node& fish = addFish(0);
    Vec3 start = spawn(fish);
    h.press(Headless::screenPointOf(fish));
    h.frames(1);
    h.moveTo(Vec2{200, 700});
    h.frames(3);
    h.release();
    // The release lands after this frame's swimming step.
    h.engine().runFrame(0);
    // The spawn position is in the tank's own coordinates, so the local position is compared. The
    // drop point at 200, 700 plays no part in it.
    Vec3 at = fish.localPosition();
    EXPECT_NEAR(at.x, start.x, 1.0f);
    EXPECT_NEAR(at.y, start.y, 1.0f);
}

TEST_F(FishDrag, OutsideTheDecorationSceneAPauseOnlyLetsGoOfTheLook) {
    Node& fish = addFish(0);
    h.press(Headless::screenPointOf(fish));
    h.frames(1);
    h.pause(true);
    // Only the animation flag falls: the script still holds the fish, which stays under the canvas
    // instead of returning to the tank.
    EXPECT_FALSE(holding(fish));
    EXPECT_TRUE(drag(fish).isHoldingItem);
    EXPECT_EQ(fish.parent(), h.node("Canvas"));
}

TEST_F(FishDrag, WithoutAnAnimatedBodyPickingUpStillWorks) {
    Node& fish = addFish(0);
    fish.child(0)->destroy();
    h.frames(1);
    // The Animator went with the child, so the pointer is cleared to put the script in the state
    // of a fish without one.
    drag(fish).anim = nullptr;
    dragTo(fish, Vec2{800, 500});
    EXPECT_EQ(fish.parent(), &tank());
}

}  // namespace
}  // namespace ff::test
