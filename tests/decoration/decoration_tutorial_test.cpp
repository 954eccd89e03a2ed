// The first-visit lesson on the small tank: the hand's glide to the trash
// can and back, and the end that saves and frees the screen.
#include <gtest/gtest.h>

#include <glm/geometric.hpp>

#include "core/global_variables.h"
#include "decoration/decoration_tutorial.h"
#include "decoration/small_tank.h"
#include "mechanics/object_movement_script.h"
#include "platform/animation/animator.h"
#include "platform/base/time.h"
#include "platform/storage/storage.h"

namespace ff::test {
namespace {

// Plays the first-visit lesson in the running scene, with taps and drags sent through the headless
// harness. All tests but one begin with startWithFish, which waits out the load, taps the first
// fish button and runs on until that fish is frozen. From there they either start and stop the
// hand's glide directly or drag the fish. A drop on the trash can ends the lesson, which shows in
// GlobalVariables, the save file and the unlocked buttons; a drop elsewhere leaves it running.
class Tutorial : public SmallTank {
  protected:
    // The lesson running, the first fish added and frozen.
    void startWithFish() {
        open();
        h.seconds(kLoadSeconds);
        // A failed ASSERT leaves only this helper, not the test that called it.
        ASSERT_TRUE(h.tap("Canvas/FishList/Content/FishButton0"));
        // Long enough for the hand to come back to the fish; the test that trashes the fish early
        // waits only 0.2 s.
        h.seconds(1.05f);
    }
    Node& self() const { return *tutorial()->node(); }
    float toTrash() const {
        return glm::distance(self().position(), h.node("Canvas/Footer/Trash")->position());
    }
};

TEST_F(Tutorial, TheHandGlidesToTheTrashAtItsSpeedAndStopsThere) {
    startWithFish();
    self().get<Animator>()->setEnabled(false);  // its events would restart the glide
    tutorial()->handSpeed = 2;
    float before = toTrash();
    tutorial()->StartAnimateHand();
    h.seconds(0.2f);
    // Ten physics steps of 0.02 s at 2 units per second, give or take a step.
    EXPECT_NEAR(before - toTrash(), 0.4f, 2 * 0.04f + 1e-3f);
    // At 2 units per second the glide needs before / 2 seconds, so waiting as many seconds as
    // there were units is at least twice enough.
    h.seconds(before);
    EXPECT_LE(toTrash(), 0.1f);
    EXPECT_FALSE(tutorial()->isRoutineRunning("AnimateHand"));
}

TEST_F(Tutorial, StoppingTheGlideTakesTheHandBackToTheFish) {
    startWithFish();
    tutorial()->StartAnimateHand();
    h.seconds(0.3f);
    tutorial()->StopAnimateHand();
    EXPECT_FALSE(tutorial()->isRoutineRunning("AnimateHand"));
    // No frame runs after the stop, so the hand must be back within the call itself.
    EXPECT_LT(glm::distance(self().position(), tutorial()->fish->position()), 1e-4f);
}

TEST_F(Tutorial, TheFirstFishIsFrozenAndUncountedAndTheButtonLocks) {
    startWithFish();
    ASSERT_EQ(fish().size(), 1u);
    EXPECT_EQ(tutorial()->fish, fish()[0]);
    EXPECT_FALSE(fish()[0]->get<ObjectMovementScript>()->enabled());
    // The fish is added while decoTutorialShown is still false, so it is not counted.
    EXPECT_EQ(GlobalVariables::fishIndexes[0], 0);
    EXPECT_FALSE(buttonInteractable("Canvas/FishList/Content/FishButton0"));
    // The tap has to reach the button, so that the unchanged number of fish is due to the lock and
    // not to a miss.
    ASSERT_TRUE(h.tap("Canvas/FishList/Content/FishButton0"));
    EXPECT_EQ(fish().size(), 1u);
}

TEST_F(Tutorial, TrashingTheFishEndsItSavesAndFreesTheScreen) {
    startWithFish();
    dragTo(*fish()[0], h.screenPointOf("Canvas/Footer/Trash"));
    EXPECT_TRUE(GlobalVariables::decoTutorialShown);
    EXPECT_TRUE(Storage::exists("SavkeFile.dat"));
    EXPECT_EQ(GlobalVariables::fishInTank(), 0);
    EXPECT_FALSE(h.node("Canvas/DecorationTutorial/Hand"));
    for (const char* b : {"Canvas/Footer/ClearButton", "Canvas/Footer/FreeCoinsButton",
                          "Canvas/Footer/HomeButtonCheck", "Canvas/FishList/Content/FishButton1",
                          "Canvas/FishList/Content/FishButton1/Overlay",
                          "Canvas/DecoList/Content/DecoButton3/Overlay"})
        EXPECT_TRUE(buttonInteractable(b)) << b;
    // The hand's animation may still call back after the fish went.
    h.frames(1);
    // Nothing is checked afterwards: the call passes by coping with a fish that is gone.
    tutorial()->StopAnimateHand();
}

TEST_F(Tutorial, AFishTrashedBeforeTheHandComesBackEndsItForGood) {
    open();
    h.seconds(kLoadSeconds);
    ASSERT_TRUE(h.tap("Canvas/FishList/Content/FishButton0"));
    h.seconds(0.2f);
    ASSERT_EQ(fish().size(), 1u);
    dragTo(*fish()[0], h.screenPointOf("Canvas/Footer/Trash"));
    ASSERT_TRUE(GlobalVariables::decoTutorialShown);
    // Runs well past the moment at which the hand would have come back, so a step still pending
    // would show it again.
    h.seconds(2);
    EXPECT_FALSE(h.node("Canvas/DecorationTutorial/Hand"));
}

TEST_F(Tutorial, DroppedElsewhereTheFishWaitsFrozenAtItsSpawn) {
    startWithFish();
    Node& first = *fish()[0];
    dragTo(first, Vec2{700, 600});
    EXPECT_EQ(first.parent(), &tank());
    // After the tutorial a dropped fish swims on; during the lesson its movement script has to
    // stay off.
    EXPECT_FALSE(first.get<ObjectMovementScript>()->enabled());
    EXPECT_FALSE(GlobalVariables::decoTutorialShown);
}

}  // namespace
}  // namespace ff::test
