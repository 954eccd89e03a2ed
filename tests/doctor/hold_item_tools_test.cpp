// Hold-over tools played the way a child plays them: the random choice of
// spots and its replay on the dependent tool, picking a tool up and letting
// it go, holding it over a spot until the spot is done, the dependent tool
// held back by its prerequisite, rubbing, and the patient finished.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <vector>

#include "core/global_variables.h"
#include "doctor/level_manager.h"
#include "hold_item_scene.h"
#include "mechanics/item_drag_script.h"
#include "platform/audio/headless_audio.h"
#include "platform/base/log.h"
#include "platform/effects/particle_effect.h"
#include "platform/ui/image.h"
#include "platform/ui/label.h"

namespace ff::test {
namespace {

// The number in a spot's, fade's or mark's name ("Spot2" -> '2').
char number(const Node* n) {
    // Reads one character only, so a name must end in a single digit; the fixture's indices 0 to 3
    // fit.
    return n->name().back();
}

bool effectPlaying(const Node* holder) {
    return holder->get<ParticleEffect>()->isPlaying();
}

// Counts every start of the clip recorded so far, so a test interested in one stretch of play
// takes the count before and after it and compares the two.
long plays(Headless& h, const std::string& clip) {
    const auto& played = h.engine().headlessAudio().played();
    return std::count_if(played.begin(), played.end(),
                         [&](const auto& e) { return e.clip == clip; });
}

long stops(Headless& h, const std::string& clip) {
    const auto& stopped = h.engine().headlessAudio().stopped();
    return std::count_if(stopped.begin(), stopped.end(),
                         [&](const auto& e) { return e.clip == clip; });
}

// The parameter is the random seed, so the same expectations are checked against several draws and
// not against one lucky choice.
class HoldItemSetUp : public ::testing::TestWithParam<int> {};

TEST_P(HoldItemSetUp, ChoosesSpotsWithTheirOwnFadesAndMarksAndTheDependentGetsTheSame) {
    HoldItemScene s("HoldItemTools", static_cast<std::uint64_t>(GetParam()));
    HoldItemOverItem& cream = s.tool("Cream");
    HoldItemOverItem& bandage = s.tool("Bandage");
    ASSERT_EQ(cream.targetItems.size(), 2u);
    EXPECT_EQ(cream.targetIndices.size(), 2u);
    // Each chosen spot carries its own countdown in seconds, so work on one spot takes nothing off
    // the other.
    EXPECT_EQ(cream.progressTimeByItem, (std::vector<float>{2, 2}));
    EXPECT_EQ(cream.itemsDone, (std::vector<bool>{false, false}));
    ASSERT_EQ(cream.fadeoutImages.size(), 2u);
    ASSERT_EQ(cream.indicatorImagesObjects.size(), 2u);
    // The bandage shares the spots: the replay of the draws lands on the same ones.
    EXPECT_EQ(bandage.targetItems, cream.targetItems);
    ASSERT_EQ(bandage.fadeoutImages.size(), 2u) << "scale alone still takes fade images";
    EXPECT_EQ(bandage.itemsDone.size(), 2u);
    std::set<std::string> chosen;
    for (std::size_t i = 0; i < 2; ++i) {
        // The lists run in parallel: index i means the same spot in targets, fades and marks. If
        // Spot2 is drawn at index 0, then Fade2, Mark2 and the bandage's Wrap image ending in 2
        // must sit at index 0 too.
        char k = number(cream.targetItems[i]);
        chosen.insert(cream.targetItems[i]->name());
        EXPECT_EQ(number(cream.fadeoutImages[i]->node()), k);
        EXPECT_EQ(number(cream.indicatorImagesObjects[i]), k);
        EXPECT_FALSE(cream.indicatorImagesObjects[i]->activeSelf());
        EXPECT_EQ(number(bandage.fadeoutImages[i]->node()), k);
    }
    for (int k = 0; k < 4; ++k) {
        std::string n = std::to_string(k);
        // The lookup also finds inactive nodes, so a null result means that an unchosen spot or
        // cream fade has left the scene and is not merely hidden.
        bool kept = chosen.count("Spot" + n) > 0;
        EXPECT_EQ(s.at("Canvas/Spots/Spot" + n) != nullptr, kept) << k;
        EXPECT_EQ(s.at("Canvas/Fades/Fade" + n) != nullptr, kept) << k;
        // The dependent's unchosen fade images and the unchosen marks stay, hidden.
        EXPECT_NE(s.at("Canvas/Fades/Wrap" + n), nullptr) << k;
        EXPECT_FALSE(s.at("Canvas/Marks/Mark" + n)->activeSelf()) << k;
    }
    EXPECT_TRUE(Log::contains("Targets count: 2"));
}

// The range leaves out its end, so the seeds are 1 to 6.
INSTANTIATE_TEST_SUITE_P(Seeds, HoldItemSetUp, ::testing::Range(1, 7));

TEST(HoldItemSetUpCount, DrawsFromTheMinimumUpToButNotIncludingTheMaximum) {
    // Collecting the counts in a set checks two things at once: both 1 and 2 turn up somewhere in
    // the 24 seeds, and 3, the number of rashes, does not.
    std::set<std::size_t> counts;
    for (int seed = 1; seed <= 24; ++seed) {
        HoldItemScene s("HoldItemTools", static_cast<std::uint64_t>(seed));
        HoldItemOverItem& sponge = s.tool("Sponge");
        counts.insert(sponge.targetItems.size());
        EXPECT_EQ(sponge.itemsDone.size(), sponge.targetItems.size());
        // The candidate list is emptied once the draw is over; from then on targetItems alone says
        // which spots count.
        EXPECT_TRUE(sponge.allTargetItems.empty());
    }
    EXPECT_EQ(counts, (std::set<std::size_t>{1, 2}));
}

class HoldItem : public ::testing::Test {
  protected:
    Headless& h() { return s.driver(); }
    // The scene must be declared before the members below, which are initialized in order and bind
    // to its nodes and to the manager that exists once it is loaded.
    HoldItemScene s;
    HoldItemOverItem& cream = s.tool("Cream");
    HoldItemOverItem& bandage = s.tool("Bandage");
    HoldItemOverItem& sponge = s.tool("Sponge");
    LevelManager& level = *LevelManager::levelManager;
};

TEST_F(HoldItem, PickingUpShowsMarksAndLooksAndLettingGoUndoesThem) {
    h().pressOn("Canvas/Tools/Cream");
    h().frames(1);
    for (Node* mark : cream.indicatorImagesObjects) EXPECT_TRUE(mark->activeSelf());
    EXPECT_EQ(s.state("Canvas/Tools/Cream"), "CreamGrab");
    EXPECT_TRUE(effectPlaying(s.toolNode("Cream").child("ParticleHolder")));
    // The cream leaves the patient's face alone; the sponge, picked up further down, is the tool
    // that makes it sad.
    EXPECT_EQ(s.state("Canvas/Patient"), "CharacterIdle");
    s.release();
    for (Node* mark : cream.indicatorImagesObjects) EXPECT_FALSE(mark->activeSelf());
    EXPECT_EQ(s.state("Canvas/Tools/Cream"), "CreamIdle");
    EXPECT_FALSE(effectPlaying(s.toolNode("Cream").child("ParticleHolder")));

    h().pressOn("Canvas/Tools/Sponge");
    h().frames(1);
    EXPECT_EQ(s.state("Canvas/Patient"), "CharacterSad");
    s.release();
    EXPECT_EQ(s.state("Canvas/Patient"), "CharacterIdle");
}

TEST_F(HoldItem, ASpotIsDoneAfterTwoSecondsOfContactInAllEvenWhenLeftHalfway) {
    Node& spot = *cream.targetItems[0];
    Image& fade = *cream.fadeoutImages[0];
    s.holdOver("Cream", spot);
    EXPECT_EQ(s.state("Canvas/Tools/Cream"), "CreamOver");
    h().seconds(1.5f);
    EXPECT_FALSE(cream.itemsDone[0]);
    float left = cream.progressTimeByItem[0];
    // holdOver has already spent some frames on the spot, so 1.5 of the 2 seconds leave roughly
    // 0.5, not exactly that.
    EXPECT_NEAR(left, 0.5f, 0.1f);
    // The fade stops at the first step that finds it under one half.
    EXPECT_LT(fade.color.a, 0.5f);
    EXPECT_GT(fade.color.a, 0.45f);
    EXPECT_GE(plays(h(), "HoldItemSpray"), 1);
    s.release();
    // Read again after the release, because frames up to the letting go may still have counted;
    // from here on the value must not move.
    left = cream.progressTimeByItem[0];
    h().seconds(1);
    EXPECT_EQ(s.state("Canvas/Tools/Cream"), "CreamIdle");
    EXPECT_EQ(cream.progressTimeByItem[0], left) << "kept while away";

    long sprays = plays(h(), "HoldItemSpray");
    s.holdOver("Cream", spot);
    // The two waits straddle the end of the countdown. With 0.5 seconds left, 0.4 must not finish
    // the spot and a further 0.2 must.
    h().seconds(left - 0.1f);
    EXPECT_FALSE(cream.itemsDone[0]);
    h().seconds(0.2f);
    EXPECT_TRUE(cream.itemsDone[0]);
    EXPECT_EQ(fade.color.a, 0);
    EXPECT_FALSE(cream.indicatorImagesObjects[0]->activeSelf());
    EXPECT_FALSE(spot.child("AnimationHolder")->activeSelf());
    EXPECT_TRUE(effectPlaying(spot.child("ParticleHolder")));
    EXPECT_EQ(s.state("Canvas/Tools/Cream"), "CreamIdle");
    // Stopped in the step that finished the spot and not started again.
    long afterDone = plays(h(), "HoldItemSpray");
    EXPECT_GE(stops(h(), "HoldItemSpray"), 1);
    // The finger is still down over the finished spot, so a spray that started again on lasting
    // contact would raise the count here.
    h().seconds(0.5f);
    EXPECT_EQ(plays(h(), "HoldItemSpray"), afterDone);
    EXPECT_GT(afterDone, sprays);
    // One of two spots is done, so the tool is unfinished and the level has nothing to count yet.
    EXPECT_FALSE(cream.CheckIfAllItemsAreFinished());
    EXPECT_EQ(level.itemsUsedCounter, 0);
}

TEST_F(HoldItem, TheBandageWaitsForTheCreamOnTheSameSpotAndMakesItBlink) {
    Node& spot = *cream.targetItems[1];
    s.holdOver("Bandage", spot);
    h().frames(2);
    EXPECT_FALSE(bandage.itemsDone[1]);
    EXPECT_EQ(s.state("Canvas/Tools/Cream"), "ItemBlinking");
    // A refused contact is not taken as the active target, so letting go afterwards has no spot to
    // settle.
    EXPECT_EQ(bandage.activeTarget, nullptr);
    s.release();
    h().seconds(1);
    EXPECT_EQ(s.state("Canvas/Tools/Cream"), "CreamIdle") << "contact end ends the blink";

    s.holdOver("Cream", spot);
    h().seconds(2.2f);
    s.release();
    h().seconds(1);
    ASSERT_TRUE(cream.itemsDone[1]);
    // Index 1 means the same spot for both tools, since their target lists are equal; creaming it
    // opens that spot alone to the bandage.
    s.holdOver("Bandage", spot);
    s.release();
    EXPECT_TRUE(bandage.itemsDone[1]) << "one drop settles the spot";
    EXPECT_FALSE(bandage.itemsDone[0]);
    EXPECT_EQ(bandage.activeTarget, &spot);
}

TEST_F(HoldItem, FinishedToolsCountAndIgnoreTouchesAndTheThirdFinishesThePatient) {
    s.treatWithCreamAndBandage();
    EXPECT_TRUE(cream.CheckIfAllItemsAreFinished());
    EXPECT_TRUE(bandage.CheckIfAllItemsAreFinished());
    EXPECT_EQ(level.itemsUsedCounter, 2);
    EXPECT_EQ(s.state("Canvas/DoneMarks/CreamDone"), "ItemDoneAnimation");
    EXPECT_EQ(s.state("Canvas/DoneMarks/BandageDone"), "ItemDoneAnimation");
    // Two finished tools out of the three needed pay nothing; the reward comes once, with the
    // last.
    EXPECT_EQ(GlobalVariables::coins, 50);

    // A finished tool shows nothing when picked up again.
    h().pressOn("Canvas/Tools/Cream");
    h().frames(1);
    for (Node* mark : cream.indicatorImagesObjects) EXPECT_FALSE(mark->activeSelf());
    EXPECT_EQ(s.state("Canvas/Tools/Cream"), "CreamIdle");
    s.release();

    // The sponge is the third tool, so its last rash completes the patient and brings coins,
    // label, dialog, sound and effect together: 50 + 5 = 55.
    s.rubWithSponge();
    ASSERT_TRUE(sponge.CheckIfAllItemsAreFinished());
    EXPECT_EQ(level.itemsUsedCounter, 3);
    h().frames(2);
    EXPECT_EQ(GlobalVariables::coins, 55);
    EXPECT_EQ(s.at("Canvas/Coins/Text")->get<Label>()->text, "55");
    Node* dialog = s.at("Canvas/PopUps/PopUpDialog");
    EXPECT_TRUE(dialog->activeSelf());
    EXPECT_EQ(dialog->find("AnimationHolder/Body/HeaderHolder/TextHeader")->get<Label>()->text,
              "Success!");
    EXPECT_EQ(
        dialog->find("AnimationHolder/Body/ContentHolder/TextBG/TextDialog")->get<Label>()->text,
        "You have earned 5 coins. Now you have: 55 coins.");
    EXPECT_FALSE(s.at("Canvas/DoctorTutorial")->activeSelf());
    EXPECT_EQ(plays(h(), "HoldItemWin"), 1);
    EXPECT_TRUE(effectPlaying(s.at("Canvas/Success")));
}

TEST_F(HoldItem, TheSpongeWorksOnlyWhileRubbingRightOrUp) {
    Node& rash = *sponge.targetItems[0];
    Image& look = *sponge.fadeoutImages[0];
    s.holdOver("Sponge", rash);
    h().moveTo(Headless::screenPointOf(rash) + Vec2{30, 0});
    h().frames(1);
    // Taken after the move to the right, because that move is itself a rub in a working direction
    // and may use up some of the progress.
    float before = sponge.progressTimeByItem[0];
    h().seconds(0.5f);
    EXPECT_EQ(sponge.progressTimeByItem[0], before) << "holding still";
    s.rub(20, -1);
    EXPECT_EQ(sponge.progressTimeByItem[0], before) << "rubbing left";
    // The finger has stayed down since holdOver, so these steps differ from the fruitless ones
    // before only in their direction.
    s.rub(10, 1);
    EXPECT_LT(sponge.progressTimeByItem[0], before);
    EXPECT_LT(look.node()->localScale().x, 1);
    s.rub(30, 1);
    EXPECT_TRUE(sponge.itemsDone[0]);
    // The look shrinks while it is rubbed and returns to full size when done; it is the zero alpha
    // that hides it then, not the scale.
    EXPECT_EQ(look.node()->localScale(), (Vec3{1, 1, 1}));
    EXPECT_EQ(look.color.a, 0);
}

// The tools freeze while another works, often under the finger: let go
// then, the tool still takes its resting pose and hides its marks.
TEST_F(HoldItem, LettingGoWhileDraggingIsOffStillRestsTheTool) {
    h().pressOn("Canvas/Tools/Cream");
    h().frames(1);
    ItemDragScript& drag = *s.toolNode("Cream").get<ItemDragScript>();
    drag.setEnabled(false);
    // No release is called: pausing with the finger down is what ends the hold, while the drag
    // component is already off and cannot pass the letting go on.
    h().pause(true);
    h().frames(1);
    EXPECT_EQ(s.state("Canvas/Tools/Cream"), "CreamIdle");
    for (Node* mark : cream.indicatorImagesObjects) EXPECT_FALSE(mark->activeSelf());
}

}  // namespace
}  // namespace ff::test
