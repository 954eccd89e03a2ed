// Pop-up choices hand their picture to the tool, let it finish or work a
// while and close the pop-up; a tool earned by a mini-game stays put until
// the game is won; a won mini-game may count as a treatment item.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "core/global_variables.h"
#include "doctor/click_item.h"
#include "doctor/doctor_tutorial.h"
#include "doctor/level_manager.h"
#include "hold_item_scene.h"
#include "mechanics/item_drag_script.h"
#include "platform/animation/animator.h"
#include "platform/audio/headless_audio.h"
#include "platform/base/log.h"
#include "platform/effects/particle_effect.h"
#include "platform/ui/image.h"
#include "platform/ui/label.h"
#include "shell/menu_manager.h"

namespace ff::test {
namespace {

const char* const kDialog = "Canvas/PopUps/PopUpDialog";

class PopUpItems : public ::testing::Test {
  protected:
    Headless& h() { return s.driver(); }
    bool dragOn(const std::string& path) { return s.at(path)->get<ItemDragScript>()->enabled(); }
    // Inactive nodes are found too, so a hidden one answers false; a path that is absent gives
    // null and must not be asked for.
    bool shown(const std::string& path) { return s.at(path)->activeSelf(); }
    bool successPlaying() { return s.at("Canvas/Success")->get<ParticleEffect>()->isPlaying(); }
    long winSounds() {
        const auto& played = h().engine().headlessAudio().played();
        return std::count_if(played.begin(), played.end(),
                             [](const auto& e) { return e.clip == "HoldItemWin"; });
    }
    // Drops the tool on its target `i`; its pop-up opens.
    void drop(const std::string& tool, int i = 0) {
        // Uses the checked at(), so an index beyond the tool's targets throws and does not read
        // past the list.
        s.holdOver(tool, *s.tool(tool).targetItems.at(i));
        s.release();
        h().frames(2);
    }
    void choose(const std::string& popUp, const std::string& choice) {
        // A fatal assertion leaves only this helper, not the calling test, which goes on and may
        // report further failures after a missed tap.
        ASSERT_TRUE(h().tap("Canvas/PopUps/" + popUp + "/" + choice));
    }
    void expectAwarded(bool awarded) {
        // The reward of 5 on the starting 50 gives 55. Coins and label are checked apart, because
        // the label is text that has to be refreshed after the total changes.
        EXPECT_EQ(GlobalVariables::coins, awarded ? 55 : 50);
        EXPECT_EQ(s.at("Canvas/Coins/Text")->get<Label>()->text, awarded ? "55" : "50");
        EXPECT_EQ(h().node(kDialog) != nullptr, awarded);
        // Without an award the dialog lookup gives null, so the checks of its texts make sense
        // only past this point.
        if (!awarded) return;
        const std::string body = std::string(kDialog) + "/AnimationHolder/Body/";
        EXPECT_EQ(s.at(body + "HeaderHolder/TextHeader")->get<Label>()->text, "Success!");
        EXPECT_EQ(s.at(body + "ContentHolder/TextBG/TextDialog")->get<Label>()->text,
                  "You have earned 5 coins. Now you have: 55 coins.");
        EXPECT_TRUE(successPlaying());
    }

    HoldItemScene s{"PopUpItems"};
    // Binds to the manager of the scene loaded by s, so it has to stay declared after it.
    LevelManager& level = *LevelManager::levelManager;
};

TEST_F(PopUpItems, AChoiceOnAFinishedToolGivesItsPictureCountsItFreesTheToolsAndCloses) {
    drop("Plaster");
    ASSERT_TRUE(shown("Canvas/PopUps/PlasterPopUp"));
    EXPECT_TRUE(s.tool("Plaster").itemsDone[0]);
    EXPECT_EQ(level.itemsUsedCounter, 0) << "the open pop-up holds the count back";
    EXPECT_TRUE(DoctorTutorial::tutorialPaused);
    // An open pop-up freezes dragging and pauses the tutorial; the choice has to undo both, or the
    // player could not pick up another tool.
    EXPECT_FALSE(dragOn("Canvas/Outer"));

    choose("PlasterPopUp", "Blue");
    EXPECT_EQ(s.at("Canvas/Spots/Cut/Picture")->get<Image>()->sprite.name, "PopUpItems/blue");
    EXPECT_EQ(s.state("Canvas/Spots/Cut/AnimationHolder"), "CutActive");
    EXPECT_EQ(level.itemsUsedCounter, 1);
    EXPECT_TRUE(dragOn("Canvas/Outer"));
    EXPECT_TRUE(dragOn("Canvas/Tools/Hammer"));
    EXPECT_FALSE(DoctorTutorial::tutorialPaused);
    // Closing takes time, so the pop-up is still on its way out when the count and the freed tools
    // are checked above; the extra 0.1 seconds steps past the end.
    h().seconds(MenuManager::kPopUpCloseSeconds + 0.1f);
    EXPECT_FALSE(shown("Canvas/PopUps/PlasterPopUp"));
    expectAwarded(false);
}

TEST_F(PopUpItems, TheChoiceThatFinishesThePatientAwardsTheCoinsWithItsOwnSound) {
    level.itemsRequired = 3;
    // Two of three are already used, so this one choice brings the count to exactly 3 and finishes
    // the patient.
    level.itemsUsedCounter = 2;
    drop("Plaster");
    choose("PlasterPopUp", "Blue");
    h().frames(2);
    EXPECT_EQ(level.itemsUsedCounter, 3);
    expectAwarded(true);
    EXPECT_FALSE(shown("Canvas/DoctorTutorial"));
    // "BigParticle" is no sound of the sound manager: the win sound stays silent.
    EXPECT_EQ(winSounds(), 0);
    h().seconds(MenuManager::kPopUpCloseSeconds + 0.1f);
    EXPECT_FALSE(shown("Canvas/PopUps/PlasterPopUp"));
}

TEST_F(PopUpItems, AChoiceWithWaitTimeClosesAtOnceAndTheToolCountsWhenItsWorkEnds) {
    drop("Plaster");
    choose("PlasterPopUp", "Pink");
    EXPECT_EQ(s.at("Canvas/Spots/Cut/Picture")->get<Image>()->sprite.name, "PopUpItems/pink");
    // Unlike the choice without a wait, this one hands over the picture but leaves the count to
    // the tool, which has yet to do its work.
    EXPECT_EQ(level.itemsUsedCounter, 0);
    h().seconds(MenuManager::kPopUpCloseSeconds + 0.1f);
    EXPECT_FALSE(shown("Canvas/PopUps/PlasterPopUp"));
    EXPECT_FALSE(dragOn("Canvas/Outer")) << "still frozen while the tool works";
    EXPECT_TRUE(DoctorTutorial::tutorialPaused);
    h().seconds(0.5f);
    EXPECT_EQ(level.itemsUsedCounter, 1);
    // The count arrives when the work ends, but the tools are looked at only after the pause on
    // the last target has passed as well.
    h().seconds(HoldItemOverItem::kLastTargetPauseSeconds + 0.1f);
    EXPECT_TRUE(dragOn("Canvas/Outer"));
    EXPECT_FALSE(DoctorTutorial::tutorialPaused);
}

TEST_F(PopUpItems, AChoiceOnAToolWithSpotsLeftCountsNothingButFreesTheToolsAndCloses) {
    drop("Hammer", 0);
    // Hammer has two targets and only index 0 is done, so the choice must free the tools without
    // counting this one.
    ASSERT_FALSE(s.tool("Hammer").CheckIfAllItemsAreFinished());
    choose("HammerPopUp", "Tap");
    EXPECT_EQ(level.itemsUsedCounter, 0);
    EXPECT_TRUE(dragOn("Canvas/Outer"));
    EXPECT_FALSE(DoctorTutorial::tutorialPaused);
    h().seconds(MenuManager::kPopUpCloseSeconds + 0.1f);
    EXPECT_FALSE(shown("Canvas/PopUps/HammerPopUp"));

    // The second spot finishes the tool.
    drop("Hammer", 1);
    choose("HammerPopUp", "Tap");
    EXPECT_EQ(level.itemsUsedCounter, 1);
}

TEST_F(PopUpItems, AToolCountsOnceThoughItsPopUpIsChosenAgainOnTheDoneSpot) {
    // One count short of the goal: a second count would finish the patient.
    level.itemsRequired = 3;
    level.itemsUsedCounter = 1;
    drop("Thermo");
    choose("ThermoPopUp", "Read");
    EXPECT_EQ(level.itemsUsedCounter, 1) << "the spot is not done before the tool's work";
    // The wait covers the tool's work and then its pause on the last target. The spot becomes done
    // in that time, and the count goes from 1 to 2.
    h().seconds(1 + HoldItemOverItem::kLastTargetPauseSeconds + 0.2f);
    ASSERT_TRUE(s.tool("Thermo").itemsDone[0]);
    EXPECT_EQ(level.itemsUsedCounter, 2);

    drop("Thermo");
    ASSERT_TRUE(shown("Canvas/PopUps/ThermoPopUp")) << "the done spot opens the pop-up again";
    choose("ThermoPopUp", "Read");
    h().seconds(1);
    // Still 2 of 3: a second count for the same tool would reach the goal and pay out the coins.
    EXPECT_EQ(level.itemsUsedCounter, 2);
    expectAwarded(false);
}

TEST_F(PopUpItems, AChoiceWithoutItsToolIsLoggedAndStillClosesThePopUp) {
    drop("Hammer", 0);
    choose("HammerPopUp", "Stray");
    EXPECT_TRUE(Log::contains("Stray: no hold-over tool for this pop-up"));
    // A choice with no tool behind it has nothing to count or hand over, yet it must still close,
    // or the pop-up would block the scene.
    h().seconds(MenuManager::kPopUpCloseSeconds + 0.1f);
    EXPECT_FALSE(shown("Canvas/PopUps/HammerPopUp"));
}

TEST_F(PopUpItems, AToolEarnedByAMiniGameNeitherDragsNorWorksUntilTheGameIsWon) {
    Node& syringe = s.toolNode("Syringe");
    HoldItemOverItem& tool = s.tool("Syringe");
    EXPECT_FALSE(dragOn("Canvas/Tools/Syringe"));
    EXPECT_FALSE(tool.enabled());
    EXPECT_FALSE(shown("Canvas/Tools/Syringe/Real"));
    EXPECT_TRUE(shown("Canvas/Tools/Syringe/NotPlayed"));

    // Another tool's choice frees every tool's dragging, this one's too.
    drop("Plaster");
    choose("PlasterPopUp", "Blue");
    // Dragging is now on although the game is not won, so what holds the syringe back below cannot
    // be the disabled drag component alone.
    ASSERT_TRUE(dragOn("Canvas/Tools/Syringe"));
    // Taken after the plaster has counted, so the later differences belong to the syringe: one for
    // the won game, one for the tool itself.
    const int used = level.itemsUsedCounter;

    const Vec3 home = syringe.localPosition();
    s.holdOver("Syringe", *s.at("Canvas/Spots/Arm"));
    EXPECT_FALSE(syringe.get<ItemDragScript>()->isHoldingItem);
    // Compares against the resting place with a small tolerance, since the finger travelled to the
    // arm and the tool must not have followed.
    EXPECT_LT(glm::length(syringe.localPosition() - home), 1.0f);
    s.release();
    // The attempt switches dragging off again, which restores the state that the other tool's
    // choice had undone.
    EXPECT_FALSE(dragOn("Canvas/Tools/Syringe"));
    EXPECT_EQ(level.itemsUsedCounter, used);

    ASSERT_TRUE(h().tap("Canvas/MiniGame/Won"));
    EXPECT_TRUE(syringe.get<ClickItem>()->miniGameCompleted);
    EXPECT_TRUE(shown("Canvas/Tools/Syringe/Real"));
    EXPECT_FALSE(shown("Canvas/Tools/Syringe/NotPlayed"));
    EXPECT_TRUE(dragOn("Canvas/Tools/Syringe"));
    EXPECT_TRUE(tool.enabled());
    EXPECT_FALSE(syringe.get<ClickItem>()->enabled());
    // The tool's animator has to move to the Real look, since the NotPlayed look it replaces is
    // now hidden.
    EXPECT_EQ(tool.anim, s.at("Canvas/Tools/Syringe/Real")->get<Animator>());
    EXPECT_EQ(level.itemsUsedCounter, used + 1) << "the won game";

    drop("Syringe");
    EXPECT_EQ(level.itemsUsedCounter, used + 2) << "the earned tool";
}

struct GameCase {
    const char* game;
    int usedBefore;
    int usedAfter;
    bool finishesPatient;
};

void PrintTo(const GameCase& c, std::ostream* out) {
    *out << c.game << " used " << c.usedBefore;
}

class WonMiniGame : public PopUpItems, public ::testing::WithParamInterface<GameCase> {};

TEST_P(WonMiniGame, CheersThePatientAndCountsOnlyAsPartOfTheTreatment) {
    const GameCase& c = GetParam();
    level.itemsRequired = 3;
    level.itemsUsedCounter = c.usedBefore;
    // The face starts sad so that the idle state checked below can only come from the win.
    level.characterAnimator->play("CharacterSad");
    ASSERT_TRUE(h().tap(std::string("Canvas/") + c.game + "/Won"));
    h().frames(2);
    EXPECT_EQ(level.itemsUsedCounter, c.usedAfter);
    EXPECT_EQ(s.state("Canvas/Patient"), "CharacterIdle");
    EXPECT_TRUE(successPlaying());
    EXPECT_EQ(shown("Canvas/CharSelect"), c.finishesPatient);
    expectAwarded(c.finishesPatient);
    EXPECT_TRUE(shown("Canvas/DoctorTutorial")) << "a won game leaves the hint alone";

    // Played and won again: counted once.
    ASSERT_TRUE(h().tap(std::string("Canvas/") + c.game + "/Won"));
    // In the case that goes from 2 to 3, counting again would give 4 and paying again 60 coins;
    // both must stay at 3 and 55.
    EXPECT_EQ(level.itemsUsedCounter, c.usedAfter);
    EXPECT_EQ(GlobalVariables::coins, c.finishesPatient ? 55 : 50);
}

// FreeGame starts at 2 of 3, where a wrong count would show at once as a finished patient.
// MiniGame is tried both short of the goal, 0 to 1, and reaching it, 2 to 3.
INSTANTIATE_TEST_SUITE_P(Games, WonMiniGame,
                         ::testing::Values(GameCase{"FreeGame", 2, 2, false},
                                           GameCase{"MiniGame", 0, 1, false},
                                           GameCase{"MiniGame", 2, 3, true}));

}  // namespace
}  // namespace ff::test
