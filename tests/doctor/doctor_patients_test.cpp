// Each patient of the real doctor scene treated from the carousel to the
// "Success!" dialog, for several seeds (the tools draw their targets at
// random), and the award saved when the game is paused.
#include <gtest/gtest.h>

#include <limits>

#include "core/global_variables.h"
#include "doctor/click_item.h"
#include "doctor/level_manager.h"
#include "doctor_scene.h"
#include "platform/animation/animator.h"
#include "platform/ui/image.h"
#include "platform/ui/label.h"

namespace ff::test {
namespace {

const std::string T = DoctorScene::kTools;
const std::string P = DoctorScene::kPanels;

// Cleans, creams and plasters the clownfish; it ends with the plaster's choice.
void treatClownfish(DoctorScene& s) {
    // The tools are used in the order sponge, cream, plaster box, and the cream's targets are
    // asked for once the sponge's work is over.
    s.choosePatient(1);
    // targetsOf returns a copy, so the loop is not upset if the tool changes its own target list
    // while it works.
    for (Node* scrape : s.targetsOf("Sponge")) s.rubOn(T + "Sponge", *scrape, 1.6f);
    for (Node* scrape : s.targetsOf("Cream")) s.holdOn(T + "Cream", *scrape, 1.6f);
    EXPECT_GE(s.played("Creme"), 1);
    EXPECT_FALSE(s.sounding("Creme")) << "the squelch ends with the cream";
    // One plaster is enough; dropping it opens the pop-up, and the tap on a pattern completes the
    // treatment.
    s.dropOn(T + "PlasterBox", *s.targetsOf("PlasterBox")[0]);
    s.driver().seconds(1);
    s.tap(P + "PlasterPopUp/AnimationHolder/Body/Stars");
}

// The parameter seeds the scene, so the five patients run with three seeds each, fifteen tests in
// all.
class DoctorPatients : public ::testing::TestWithParam<std::uint64_t> {
  protected:
    DoctorScene s{GetParam()};
};

TEST_P(DoctorPatients, TheClownfishsScrapesAreCleanedCreamedAndPlastered) {
    treatClownfish(s);
    // Exactly one, so the celebration must not start twice.
    EXPECT_EQ(s.played("BigParticle"), 1);
    EXPECT_EQ(LevelManager::levelManager->characterAnimator->currentStateName(), "CharacterHappy");
    for (const char* tool : {"Sponge", "Cream", "PlasterBox"})
        EXPECT_EQ(s.at(std::string("Canvas/DoneMarks/") + tool + "Done")
                      .get<Animator>()
                      ->currentStateName(),
                  "ItemDoneAnimation")
            << tool;
    s.expectPatientDone();
}

TEST_P(DoctorPatients, ThePufferfishsHooksComeOutAndItsHolesHeal) {
    s.choosePatient(2);
    for (Node* hook : s.targetsOf("HookRemover")) {
        s.holdOn(T + "HookRemover", *hook, 1.2f);
        // find still reaches a child that is switched off, where DoctorScene::at would fail for
        // want of an active node.
        EXPECT_FALSE(hook->find("AnimationHolder")->activeSelf()) << "the hook is out";
    }
    for (Node* hole : s.targetsOf("Laser")) s.holdOn(T + "Laser", *hole, 1.6f);
    for (Node* spot : s.targetsOf("Powder")) {
        s.dropOn(T + "Powder", *spot);
        // The powder works by itself after the drop, so this wait lets one spot finish before the
        // next is begun.
        s.driver().seconds(3.5f);
    }
    EXPECT_GE(s.played("Powder"), 1);
    EXPECT_FALSE(s.sounding("Powder")) << "the puff ends with the work";
    EXPECT_EQ(s.played("WinSound"), 1);
    s.expectPatientDone();
}

TEST_P(DoctorPatients, TheGoldfishsFeverFallsAndItsThroatIsLookedAt) {
    s.choosePatient(3);
    // Taken before the tool is touched, to compare with where it comes to rest.
    const Vec3 home = s.at(T + "Thermometer").position();
    // Let go only once the other tools have frozen, as a slow hand does.
    s.holdOn(T + "Thermometer", *s.targetsOf("Thermometer")[0], 0.3f);
    // About two seconds after the press: 0.4 carrying, 0.3 held, 0.8 after the release and 0.5
    // here. The reading is checked while the thermometer is still at work.
    s.driver().seconds(0.5f);
    EXPECT_EQ(s.at(T + "Thermometer/Reading/Text").get<Label>()->text, "38.9") << "a fever";
    EXPECT_EQ(s.played("Thermometer"), 1) << "its beep, from the measuring's timeline";
    s.driver().seconds(6);
    const Vec3 now = s.at(T + "Thermometer").position();
    // Compares x and y alone; depth is left out.
    EXPECT_LT(glm::distance(Vec2{now.x, now.y}, Vec2{home.x, home.y}), 0.01f) << "back home";
    s.holdOn(T + "Spray", *s.targetsOf("Spray")[0], 2);
    // The throat light is earned in the dark: the light finds the germ.
    s.tap(T + "ThroatLight/Locked");
    s.driver().seconds(1);
    Animator& patient = *LevelManager::levelManager->characterAnimator;
    EXPECT_EQ(patient.currentStateName(), "CharacterSayAah");
    const std::string throat = P + "ThroatPanel/AnimationHolder/Body/";
    // Here the thing dragged is the panel's darkness holder, kept on the gate for half a second to
    // win the small game.
    s.holdOn(throat + "BlacknessHolder", s.at(throat + "Throat/Gate"), 0.5f);
    s.driver().seconds(1);
    EXPECT_TRUE(s.at(T + "ThroatLight").get<ClickItem>()->miniGameCompleted);
    EXPECT_EQ(patient.currentStateName(), "CharacterIdle") << "the mouth closes again";
    // Winning only unlocks the tool; the throat still has to be treated with it like any other
    // target.
    s.holdOn(T + "ThroatLight", *s.targetsOf("ThroatLight")[0], 2);
    EXPECT_EQ(s.played("WinSound"), 1);
    s.expectPatientDone();
}

TEST_P(DoctorPatients, TheAngelfishsFinIsUnwrappedMendedAndDried) {
    s.choosePatient(4);
    s.holdOn(T + "Scissors", *s.targetsOf("Scissors")[0], 1.5f);
    // The drop leaves the hammer at the fin, and the three taps that follow go to the hammer
    // itself.
    s.dropOn(T + "Hammer", *s.targetsOf("Hammer")[0]);
    s.driver().seconds(1);
    for (int tap = 0; tap < 3; ++tap) {
        // The pause after a tap lets one stroke end before the next.
        s.tap(T + "Hammer");
        s.driver().seconds(0.8f);
    }
    s.driver().seconds(1.5f);
    EXPECT_FALSE(s.targetsOf("Hammer")[0]->find("AnimationHolder")->activeSelf()) << "mended";
    for (Node* bruise : s.targetsOf("Dryer")) s.rubOn(T + "Dryer", *bruise, 1.8f);
    EXPECT_EQ(s.played("WinSound"), 1);
    s.expectPatientDone();
}

TEST_P(DoctorPatients, TheSeahorsesHeartIsWokenAndItsWoundsSewnAndDressed) {
    s.choosePatient(5);
    s.dropOn(T + "Defibrillator", *s.targetsOf("Defibrillator")[0]);
    s.driver().seconds(2.5f);
    s.tap(P + "ShockPopUp/AnimationHolder/Body/Medium");
    s.driver().seconds(3);
    // The chosen strength completes the first of the patient's tools; the kit and the needle are
    // still to come.
    EXPECT_EQ(LevelManager::levelManager->itemsUsedCounter, 1) << "the heart beats strongly";
    EXPECT_EQ(s.played("Electroshock"), 1) << "the shock's timeline";
    // Dresses all the wounds before the first one is sewn.
    s.dressWounds();
    for (Node* wound : s.targetsOf("Needle")) {
        s.dropOn(T + "Needle", *wound);
        s.sewWound();
        // The wound swaps pictures by enabling one image and disabling the other, so both are
        // checked.
        EXPECT_TRUE(wound->find("Pictures/Sewn")->get<Image>()->enabled()) << "sewn";
        EXPECT_FALSE(wound->find("Pictures/Open")->get<Image>()->enabled());
    }
    EXPECT_EQ(s.played("BigParticle"), 1);
    s.expectPatientDone();
}

INSTANTIATE_TEST_SUITE_P(Seeds, DoctorPatients, ::testing::Values(1u, 2u, 7u));

// Leaving a patient and coming back to the carousel.
class DoctorFlow : public ::testing::Test {
  protected:
    // The main menu is there, after the transition.
    void expectMainMenu() {
        s.driver().seconds(4);
        EXPECT_NE(s.driver().node("Canvas/Modes/ModeDoctor"), nullptr);
        // With the level manager gone too, the scene has really changed and the menu is not just
        // lying over it.
        EXPECT_EQ(s.driver().node("LevelManager"), nullptr);
    }
    DoctorScene s{1};
};

TEST_F(DoctorFlow, TheHomeButtonLeavesMidTreatmentAndKeepsTheCoins) {
    s.choosePatient(2);
    s.holdOn(T + "HookRemover", *s.targetsOf("HookRemover")[0], 1.2f);
    // 0.3 seconds against the 1.6 that heal a hole elsewhere, so the patient is left with work
    // under way.
    s.holdOn(T + "Laser", *s.targetsOf("Laser")[0], 0.3f);  // a hole half healed
    s.tap("Canvas/HomeButton");
    expectMainMenu();
    s.expectCoinsSaved(50);
    // The menu's doctor card brings the carousel back, through the transition.
    s.tap("Canvas/Modes/ModeDoctor");
    s.driver().seconds(4);
    EXPECT_NE(s.driver().node("Canvas/CharacterSelect/List/Content/Pufferfish"), nullptr);
    // The static now points at the new scene's manager, and nothing counts as used from the visit
    // that was broken off.
    EXPECT_EQ(LevelManager::levelManager->itemsUsedCounter, 0);
}

TEST_F(DoctorFlow, TheCharacterButtonLeadsToAFreshSceneForTheNextPatient) {
    treatClownfish(s);
    s.expectPatientDone();
    // Answers the success dialog first, so that it is out of the way of the character button.
    s.tap("Canvas/PopUps/PopUpDialog/AnimationHolder/Body/ButtonsHolder/ButtonYes");
    s.driver().seconds(1);
    s.tap("Canvas/CharSelectButton");
    s.driver().seconds(4);
    EXPECT_EQ(LevelManager::levelManager->itemsUsedCounter, 0);
    // The 50 at the start and the 5 for the clownfish, carried over into the fresh scene.
    EXPECT_EQ(s.at("Canvas/Coins/Text").get<Label>()->text, "55");
    s.choosePatient(2);
    for (Node* hook : s.targetsOf("HookRemover")) s.holdOn(T + "HookRemover", *hook, 1.2f);
    for (Node* hole : s.targetsOf("Laser")) s.holdOn(T + "Laser", *hole, 1.6f);
    for (Node* spot : s.targetsOf("Powder")) {
        s.dropOn(T + "Powder", *spot);
        s.driver().seconds(3.5f);
    }
    // 55 and another 5: the second award builds on the first.
    s.expectPatientDone(60);
}

// A child who has hoarded coins keeps the largest balance, not a negative one.
TEST_F(DoctorFlow, AnAwardAtTheTopBalanceStopsThere) {
    // Two below the largest int, so adding 5 would overflow by 3; the balance must stop at the
    // maximum. Set after the fixture has built the scene, whose start brings up the game state.
    GlobalVariables::coins = std::numeric_limits<int>::max() - 2;
    treatClownfish(s);
    s.expectPatientDone(std::numeric_limits<int>::max());
}

}  // namespace
}  // namespace ff::test
