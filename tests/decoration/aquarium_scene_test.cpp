// The real decoration scene, played through its buttons: the first visit's
// tutorial, the tank rebuilt on the next visit, decorations, fish, trash,
// pause and clearing.
#include <gtest/gtest.h>

#include <algorithm>
#include <string_view>
#include <vector>

#include "core/global_variables.h"
#include "core/save_data.h"
#include "decoration/aquarium_scene.h"
#include "decoration/fish_drag_script.h"
#include "decoration/pop_out.h"
#include "mechanics/object_movement_script.h"
#include "platform/animation/animator.h"
#include "platform/base/log.h"
#include "platform/base/screen.h"
#include "platform/ui/focus_system.h"
#include "platform/ui/image.h"
#include "platform/ui/scroll_view.h"
#include "platform/ui/scrollbar.h"
#include "shell/hold_button.h"

namespace ff::test {
namespace {

constexpr const char* kTutorial = "Canvas/DecorationTutorial";
constexpr const char* kFooter[] = {"Canvas/Footer/ClearButton", "Canvas/Footer/FreeCoinsButton",
                                   "Canvas/Footer/HomeButtonCheck"};

class Decorating : public AquariumScene {
  protected:
    // A tank whose tutorial was finished on an earlier visit.
    void startAfterTutorial() {
        // Two starts: the first plays the tutorial to its end, the second loads the scene again
        // with the flag already set, so tests begin with an empty tank and every button answering.
        start();
        tapListButton(fishButton(0));
        // The tutorial fish stops swimming after a second, so the drag picks up a fish that stands
        // still.
        h->seconds(1.1f);
        dragFish(*fishInTank().at(0));
        ASSERT_TRUE(GlobalVariables::decoTutorialShown);
        start();
    }
    // The next visit starts from these fish counts, as if saved so.
    void startWithSavedFish(std::vector<int> counts) {
        // This has to come before the counts are set, because each start loads the saved state
        // over the global variables.
        startAfterTutorial();
        GlobalVariables::fishIndexes = std::move(counts);
        h->pause(true);  // saves
        start();
    }
};

TEST_F(AquariumScene, TheFirstVisitTeachesAddingAndTrashingAFishOnce) {
    start();
    EXPECT_TRUE(fishInTank().empty());
    EXPECT_TRUE(h->node(std::string(kTutorial) + "/Hand"));

    // Only the first fish button answers.
    for (const char* b : kFooter) EXPECT_FALSE(interactable(b)) << b;
    // Each list has a scroll view and a scrollbar. One of each is looked at here and the opposite
    // pair after the tutorial, so both lists are touched in both halves.
    EXPECT_FALSE(h->node("Canvas/FishList")->get<ScrollView>()->enabled());
    EXPECT_FALSE(h->node("Canvas/DecoList/Scrollbar")->get<Scrollbar>()->enabled());
    // These taps go to bare screen points and their results are not asserted, as the buttons are
    // meant to stay silent. What counts is what follows: no fish, and still the same scene.
    h->tap(h->screenPointOf(fishButton(1)));
    h->tap(h->screenPointOf("Canvas/Footer/ClearButton"));
    h->tap(h->screenPointOf("Canvas/Footer/HomeButtonCheck"));
    h->frames(2);
    EXPECT_TRUE(fishInTank().empty());
    EXPECT_EQ(h->engine().sceneName(), "AquariumDecoration");

    // Twice pressed, one fish, not counted; it freezes after a second.
    ASSERT_TRUE(h->tap(fishButton(0)));
    ASSERT_TRUE(h->tap(fishButton(0)));
    ASSERT_EQ(fishInTank().size(), 1u);
    // The tutorial's fish is in the tank but not in the counts, so leaving now would save no fish.
    EXPECT_EQ(GlobalVariables::fishIndexes[0], 0);
    EXPECT_FALSE(h->node(std::string(kTutorial) + "/Hand"));
    h->seconds(1.1f);
    // Good only until the drag below, which destroys the fish.
    Node& fish = *fishInTank()[0];
    EXPECT_FALSE(fish.get<ObjectMovementScript>()->enabled());
    EXPECT_EQ(h->node(kTutorial)->get<Animator>()->currentStateName(), "HandTapAndDrag");

    dragFish(fish);
    EXPECT_TRUE(fishInTank().empty());
    EXPECT_TRUE(GlobalVariables::decoTutorialShown);
    EXPECT_EQ(GlobalVariables::fishInTank(), 0);
    for (const char* b : kFooter) EXPECT_TRUE(interactable(b)) << b;
    EXPECT_TRUE(interactable(fishButton(1)));
    EXPECT_TRUE(h->node("Canvas/DecoList")->get<ScrollView>()->enabled());
    EXPECT_TRUE(h->node("Canvas/FishList/Scrollbar")->get<Scrollbar>()->enabled());

    // Saved as shown: the next visit has no tutorial.
    GlobalVariables::decoTutorialShown = false;
    // The flag was just cleared in memory, so only the save file can make it true again. That also
    // proves it was written when the fish was trashed, as nothing here pauses the game.
    start();
    EXPECT_TRUE(GlobalVariables::decoTutorialShown);
    EXPECT_FALSE(h->node(kTutorial));
    EXPECT_TRUE(interactable(fishButton(1)));
}

TEST_F(AquariumScene, LeavingBeforeTheFishIsTrashedRunsTheTutorialAgain) {
    start();
    ASSERT_TRUE(h->tap(fishButton(0)));
    // The save is made with the fish in the tank and the flag still false. The fish was never
    // counted, so the next visit finds an empty tank and shows the hand again.
    h->pause(true);  // saves
    start();
    EXPECT_FALSE(GlobalVariables::decoTutorialShown);
    EXPECT_TRUE(h->node(std::string(kTutorial) + "/Hand"));
    EXPECT_TRUE(fishInTank().empty());
}

TEST_F(Decorating, TheSavedTankComesBackOnTheNextVisitWithoutCountingTwice) {
    startAfterTutorial();
    // Gives counts of 2 for kind 3 and 1 for kind 7. If the rebuild counted its fish like bought
    // ones, the next visit would show 4 and 2.
    for (int kind : {3, 3, 7}) tapListButton(fishButton(kind));
    for (int d : {5, 17}) tapListButton(decoButton(d));
    h->pause(true);
    start();
    EXPECT_EQ(fishInTank().size(), 3u);
    EXPECT_EQ(GlobalVariables::fishIndexes[3], 2);
    EXPECT_EQ(GlobalVariables::fishIndexes[7], 1);
    // The position is the place and the value the decoration, with -1 for an empty place.
    // Decorations come four to a place, so 5 goes to place 1 (5 / 4) and 17 to place 4. The sprite
    // names count from one, hence deco06 for decoration 5.
    EXPECT_EQ(GlobalVariables::decoIndexes, (std::vector<int>{-1, 5, -1, -1, 17}));
    EXPECT_EQ(holderSprite(1), "deco/deco06_shipwreck");
    EXPECT_EQ(holderSprite(4), "deco/deco18_clam");
    EXPECT_FALSE(interactable(decoButton(5)));
    EXPECT_FALSE(interactable(decoButton(17)));
    // Decoration 4 shares place 1 with decoration 5 but is not in the tank, so it can still be
    // chosen.
    EXPECT_TRUE(interactable(decoButton(4)));
}

TEST_F(Decorating, NothingAnswersUnderTheCurtainOrWhileTheSavedTankIsRebuilt) {
    startAfterTutorial();
    tapListButton(fishButton(3));
    h->pause(true);
    h.reset();
    // Built by hand rather than by start(), which would run on past the loading this test has to
    // look into.
    h = std::make_unique<Headless>(dir.path(), 11, assetRoots());
    ASSERT_TRUE(startAfterSplash(*h, "AquariumDecoration"));
    // Short enough that the load routine is still running, which the next line makes sure of.
    h->seconds(0.2f);
    ASSERT_TRUE(GlobalVariables::sceneLoading);
    for (const std::string& path : {fishButton(4), decoButton(2), std::string(kFooter[0]),
                                    std::string(kFooter[1]), std::string(kFooter[2])})
        EXPECT_FALSE(interactable(path)) << path;
    // Tried while loading. If they were let through, fish 4 would be counted and decoration 2
    // would land in place 0 (2 / 4), the two values checked at the end.
    tapListButton(fishButton(4));
    tapListButton(decoButton(2));
    // The tank is rebuilt before the curtain is gone; it still takes the touch.
    for (int frame = 0; frame < 60 && GlobalVariables::sceneLoading; ++frame) h->frames(1);
    // The loop gives up after 60 frames; this tells a finished load from one that never ended.
    ASSERT_FALSE(GlobalVariables::sceneLoading);
    EXPECT_TRUE(h->node("Canvas/TransitionScreenHolder/AnimationHolder/Blocker"));
    // Loading is over but the blocker still covers the screen, so this tap must not add a fish of
    // kind 5 either.
    tapListButton(fishButton(5));
    h->seconds(0.5f);
    EXPECT_FALSE(h->node("Canvas/TransitionScreenHolder/AnimationHolder/Blocker"));
    // Only the saved fish of kind 3 is there; none of the three early taps left anything behind.
    EXPECT_EQ(fishInTank().size(), 1u);
    EXPECT_EQ(GlobalVariables::fishIndexes[3], 1);
    EXPECT_EQ(GlobalVariables::fishIndexes[4], 0);
    EXPECT_EQ(GlobalVariables::fishIndexes[5], 0);
    EXPECT_EQ(GlobalVariables::decoIndexes[0], -1);
    for (const std::string& path : {fishButton(4), decoButton(2), std::string(kFooter[2])})
        EXPECT_TRUE(interactable(path)) << path;
}

TEST_F(Decorating, AFishDraggedPastTheEdgeStaysOnTheScreen) {
    startAfterTutorial();
    tapListButton(fishButton(2));
    Node& fish = *fishInTank().at(0);
    h->press(Headless::screenPointOf(fish));
    h->frames(1);
    // One point past the right edge, then one with both coordinates below zero, in a single press,
    // so the fish is pulled from one side to the other without being let go.
    for (Vec2 past : {Vec2{2600, 500}, Vec2{-400, -300}}) {
        h->moveTo(past);
        // Gives the fish time to follow the finger before its place on the screen is measured.
        h->seconds(1);
        const Vec3 p = Camera::worldToScreen(fish.position());
        EXPECT_TRUE(p.x >= 0 && p.x <= Screen::width() && p.y >= 0 && p.y <= Screen::height())
            << past.x << "," << past.y;
    }
    h->release();
}

TEST_F(Decorating, ASecondDecorationForOnePlaceFreesTheFirstAndPopsItOutVisibly) {
    startAfterTutorial();
    // Decorations 6 and 5 both belong to place 1 (6 / 4 and 5 / 4), so the second must push out
    // the first.
    tapListButton(decoButton(6));
    // Kept so that the popped-out image can be told from the new decoration, which by then fills
    // the holder.
    const std::string first = holderSprite(1);
    tapListButton(decoButton(5));
    // The one replaced rises out of its place and fades, over the new one.
    const std::string popped = std::string("Canvas/MainFishTank/InsideTank/Sand/") + kPoppedOutName;
    Node* ghost = h->node(popped);
    ASSERT_NE(ghost, nullptr);
    EXPECT_EQ(ghost->get<Image>()->sprite.name, first);
    // Halfway through, the ghost must stand higher than the holder it came from. The other half
    // and a small margin follow, after which the node is gone and the pointer must not be used.
    h->seconds(kPopOutSeconds / 2);
    EXPECT_GT(ghost->localPosition().y,
              h->node("Canvas/MainFishTank/InsideTank/Sand/PlaceHolder1")->localPosition().y);
    h->seconds(kPopOutSeconds / 2 + 0.05f);
    EXPECT_EQ(h->node(popped), nullptr);
    // One for each decoration placed; popping out adds no sound of this name.
    EXPECT_EQ(played("Appear"), 2);
    EXPECT_EQ(GlobalVariables::decoIndexes[1], 5);
    EXPECT_EQ(holderSprite(1), "deco/deco06_shipwreck");
    EXPECT_TRUE(interactable(decoButton(6)));
    EXPECT_FALSE(interactable(decoButton(5)));
    // The overlay on the chosen button must not answer either, or a tap on it would get past the
    // disabled button.
    EXPECT_FALSE(interactable(decoButton(5) + "/Overlay"));
    EXPECT_TRUE(Log::contains("DecoIndex pos: 1 value: 6"));
    EXPECT_TRUE(Log::contains("DecoIndex pos: 1 value: 5"));
}

TEST_F(Decorating, AddingAndTrashingFishChangesTheirCounts) {
    startAfterTutorial();
    tapListButton(fishButton(4));
    tapListButton(fishButton(4));
    tapListButton(fishButton(12));
    EXPECT_EQ(GlobalVariables::fishIndexes[4], 2);
    EXPECT_EQ(GlobalVariables::fishIndexes[12], 1);
    ASSERT_EQ(fishInTank().size(), 3u);
    // Fish stand in the order they were added, so the first is of kind 4 and its count falls from
    // 2 to 1.
    dragFish(*fishInTank()[0]);
    EXPECT_EQ(GlobalVariables::fishIndexes[4], 1);
    EXPECT_EQ(fishInTank().size(), 2u);
    EXPECT_EQ(h->node("Canvas/Footer/Trash")->get<Animator>()->currentStateName(),
              "TrashScaleDown");
}

TEST_F(Decorating, AFullTankTakesNoMoreFishAndSaysSo) {
    std::vector<int> counts(kSavedFishSlots, 0);
    // One short of the cap, so the first tap below fills the tank and the second is the one
    // refused.
    counts[0] = kMaxTankFish - 1;
    startWithSavedFish(counts);
    ASSERT_EQ(fishInTank().size(), static_cast<std::size_t>(kMaxTankFish - 1));

    tapListButton(fishButton(5));
    EXPECT_EQ(fishInTank().size(), static_cast<std::size_t>(kMaxTankFish));
    // The last free place is taken without complaint; the refusal must not come one fish early.
    EXPECT_EQ(played("ItemLocked"), 0);

    tapListButton(fishButton(5));
    h->frames(1);  // the by-name cue is asked for in the next pass over calls
    EXPECT_EQ(fishInTank().size(), static_cast<std::size_t>(kMaxTankFish));
    // Still 1, from the fish that did fit. A refused fish must not raise the count, or the save
    // would hold more than the tank.
    EXPECT_EQ(GlobalVariables::fishIndexes[5], 1);
    EXPECT_EQ(played("ItemLocked"), 1);
    EXPECT_EQ(played("TankFull"), 1);
    EXPECT_TRUE(Log::contains("The tank is full"));

    // Room again after one goes in the trash.
    dragFish(*fishInTank().back());
    // The fish trashed was the last one added, so a tap on the same button finds exactly one place
    // free.
    tapListButton(fishButton(5));
    EXPECT_EQ(fishInTank().size(), static_cast<std::size_t>(kMaxTankFish));
}

TEST_F(Decorating, ASavedCrowdIsCutToTheCapWithAWarning) {
    std::vector<int> counts(kSavedFishSlots, 0);
    // Kind 1 alone asks for more than the tank holds and is cut to the cap. That leaves no room
    // for the five of kind 2, which drop to 0, and the negative count of kind 3 becomes 0 as well.
    counts[1] = 100000;
    counts[2] = 5;
    counts[3] = -4;
    startWithSavedFish(counts);
    EXPECT_EQ(fishInTank().size(), static_cast<std::size_t>(kMaxTankFish));
    EXPECT_EQ(GlobalVariables::fishIndexes[1], kMaxTankFish);
    EXPECT_EQ(GlobalVariables::fishIndexes[2], 0);
    EXPECT_EQ(GlobalVariables::fishIndexes[3], 0);
    const auto lines = Log::texts();
    // Only the start of the line is compared, so the rest of the warning may change freely.
    EXPECT_TRUE(std::any_of(lines.begin(), lines.end(), [](const std::string& l) {
        return l.starts_with("fishIndexes in SavkeFile.dat hold more than");
    }));
}

TEST_F(Decorating, EveryFishActionIsHeard) {
    startAfterTutorial();
    // A baseline, so that the two sounds expected below are those of the two fish added here.
    const long appearedBefore = played("Appear");  // the rebuilt tank is quiet
    tapListButton(fishButton(4));
    tapListButton(fishButton(12));
    h->frames(1);
    EXPECT_EQ(played("Appear") - appearedBefore, 2);
    // Let go inside the tank: a pick-up and a drop. The second drag ends on the trash can, where
    // the trash sound takes the place of the drop, so that count stays at 1.
    dragFish(*fishInTank().at(0), Vec2{900, 700});
    h->frames(1);
    EXPECT_EQ(played("PickUp"), 1);
    EXPECT_EQ(played("Drop"), 1);
    EXPECT_EQ(played("FishTrash"), 0);
    dragFish(*fishInTank().at(0));
    h->frames(1);
    EXPECT_EQ(played("PickUp"), 2);
    EXPECT_EQ(played("Drop"), 1);
    EXPECT_EQ(played("FishTrash"), 1);
}

TEST_F(Decorating, PausingWhileAFishIsHeldPutsItBackSwimmingAtItsStart) {
    startAfterTutorial();
    tapListButton(fishButton(0));
    Node& fish = *fishInTank().at(0);
    h->frames(1);
    h->press(Headless::screenPointOf(fish));
    h->frames(1);
    h->moveTo(Vec2{900, 700});
    h->frames(5);
    // Without a fish truly in hand the pause would have nothing to undo and the checks below would
    // prove little.
    ASSERT_TRUE(fish.get<FishDragScript>()->isHoldingItem);
    // The finger is never lifted, so the pause itself has to end the drag: back under the tank's
    // node, at the spawn position, swimming again and with its holding animation off.
    h->pause(true);
    EXPECT_FALSE(fish.get<FishDragScript>()->isHoldingItem);
    EXPECT_EQ(fish.parent(), h->node("Canvas/MainFishTank/InsideTank"));
    EXPECT_EQ(fish.localPosition(), fish.get<ObjectMovementScript>()->spawnPosition);
    EXPECT_TRUE(fish.get<ObjectMovementScript>()->enabled());
    EXPECT_FALSE(fish.child(0)->get<Animator>()->getBool("IsHolding"));
}

TEST_F(Decorating, OnlyAHeldBroomClearsTheTankAndFreesTheDecorations) {
    constexpr const char* kBroom = "Canvas/Footer/ClearButton";
    // Counts the ring's dots that are switched on, which is how the button shows the progress of a
    // hold.
    const auto litDots = [this] {
        int lit = 0;
        for (const auto& dot : h->node(std::string(kBroom) + "/Ring")->children())
            lit += dot->activeSelf() ? 1 : 0;
        return lit;
    };
    startAfterTutorial();
    tapListButton(fishButton(2));
    tapListButton(fishButton(9));
    // Decorations 1 and 13 go to places 0 and 3, so the clearing has two holders to empty.
    tapListButton(decoButton(1));
    tapListButton(decoButton(13));

    // A tap, and a press let go just short of the second, clear nothing.
    ASSERT_TRUE(h->tap(kBroom));
    // Both waits together come to the hold time less 0.1 seconds, so the release falls just before
    // the tank would be cleared.
    ASSERT_TRUE(h->pressOn(kBroom));
    h->seconds(HoldButton::kDefaultHoldSeconds / 2);
    EXPECT_GT(litDots(), 0) << "the ring fills while held";
    h->seconds(HoldButton::kDefaultHoldSeconds / 2 - 0.1f);
    h->release();
    h->frames(1);
    // Letting go empties the ring, so the next press has to last the full time again.
    EXPECT_EQ(litDots(), 0);
    EXPECT_EQ(fishInTank().size(), 2u);
    EXPECT_NE(GlobalVariables::decoIndexes, std::vector<int>(5, -1));
    EXPECT_EQ(played("TankClear"), 0);

    ASSERT_TRUE(h->pressOn(kBroom));
    h->seconds(HoldButton::kDefaultHoldSeconds + 0.05f);
    h->frames(1);
    // Heard before the release: the clearing comes when the time is up, not when the finger lifts.
    EXPECT_EQ(played("TankClear"), 1);
    h->release();
    EXPECT_TRUE(fishInTank().empty());
    EXPECT_EQ(GlobalVariables::fishInTank(), 0);
    EXPECT_EQ(GlobalVariables::decoIndexes, std::vector<int>(5, -1));
    // An empty place shows this sprite instead of having none.
    for (int p = 0; p < 5; ++p) EXPECT_EQ(holderSprite(p), "deco/none") << p;
    EXPECT_TRUE(interactable(decoButton(1)));
    EXPECT_TRUE(interactable(decoButton(13)));
}

// A child who cannot keep a key down: the broom is held from one press of
// Enter to the next, and the tank is wiped as by a held finger.
TEST_F(Decorating, WithKeysTheBroomIsHeldFromOnePressToTheNext) {
    constexpr const char* kBroom = "Canvas/Footer/ClearButton";
    startAfterTutorial();
    tapListButton(fishButton(2));
    InputState& in = h->engine().input();
    // A full key press: down for one frame and up for the next, so that each state is seen by a
    // frame.
    const auto key = [&](Key k) {
        in.setKey(k, true);
        h->frames(1);
        in.setKey(k, false);
        h->frames(1);
    };
    const FocusSystem& focus = *h->engine().system<FocusSystem>();
    // Tab moves the focus one step at a time. The limit of 40 keeps a broom that cannot be reached
    // from looping for ever, and the assertion after it reports that case.
    for (int i = 0; i < 40 && focus.focused() != h->node(kBroom); ++i) key(Key::Tab);
    ASSERT_EQ(focus.focused(), h->node(kBroom));
    key(Key::Enter);
    // Enter is already up again, yet the hold has to run on for the whole time and clear the tank.
    h->seconds(HoldButton::kDefaultHoldSeconds + 0.05f);
    EXPECT_EQ(played("TankClear"), 1);
    // The second press ends the hold, so the input must no longer count as held.
    key(Key::Enter);
    EXPECT_FALSE(in.held);
    EXPECT_TRUE(fishInTank().empty());
}

}  // namespace
}  // namespace ff::test
