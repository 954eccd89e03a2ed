// After "Success!" the way on: one tick, then the patient-choice button
// with the next untreated patient, the treated marked on the carousel, and
// after all five a celebration and a fresh round.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "doctor/patient_round.h"
#include "doctor_scene.h"
#include "platform/animation/animator.h"
#include "platform/effects/particle_effect.h"
#include "platform/ui/draw_order.h"
#include "platform/ui/image.h"

namespace ff::test {
namespace {

const std::string kButtons = "Canvas/PopUps/PopUpDialog/AnimationHolder/Body/ButtonsHolder/";
const std::string kDialog = "Canvas/PopUps/PopUpDialog/AnimationHolder/Body/";
const std::string kCards = "Canvas/CharacterSelect/List/Content/";
constexpr const char* kWayOn = "Canvas/CharSelectButton";

// Adds the end-of-patient checks to the scene's own treatment. The game starts with 50 coins and a
// patient brings 5, so the default total of 55 fits only the first patient finished in a scene.
void treatClownfish(DoctorScene& s) {
    s.treatClownfish();
    s.expectPatientDone();
}

// Looked up with at(), so a button that is not there or not active fails the test here.
std::string faceOnTheWayOn(DoctorScene& s) {
    return s.at(std::string(kWayOn) + "/Fish").get<Image>()->sprite.name;
}

// The sparkles of a patient made well stay behind the dialog's words.
TEST(DoctorSuccess, TheSparklesAreDrawnBehindTheDialog) {
    DoctorScene s{1};
    s.choosePatient(1);
    // The scene's method is called directly, since the helper above would first go through the
    // award and the pause while the sparkles are wanted soon after the success.
    s.treatClownfish();
    s.driver().seconds(0.3f);
    const Node& text = s.at(kDialog + "ContentHolder/TextBG/TextDialog");
    const std::vector<DrawItem> order = drawOrder(s.driver().engine());
    // A node's index in the draw order; what comes earlier is drawn first and so lies behind what
    // comes later.
    auto place = [&order](const Node& n) {
        return std::find_if(order.begin(), order.end(),
                            [&n](const DrawItem& d) { return d.node == &n; }) -
               order.begin();
    };
    // Guards the loop: with no effect playing it would compare nothing and still pass.
    int sparkling = 0;
    for (const DrawItem& item : order) {
        auto* effect = item.node->get<ParticleEffect>();
        if (!effect || !effect->isPlaying()) continue;
        ++sparkling;
        EXPECT_LT(place(*item.node), place(text)) << item.node->path() << " over the words";
    }
    EXPECT_GE(sparkling, 1);
}

class DoctorWayOn : public ::testing::Test {
  protected:
    DoctorScene s{1};
};

TEST_F(DoctorWayOn, OneTickLeadsToTheNextPatientWhoseCardThenWaits) {
    // Absence is checked with the driver's node(), which gives null; at() would fail the test
    // instead.
    EXPECT_EQ(s.driver().node(kWayOn), nullptr) << "not before a patient is well";
    s.choosePatient(1);
    EXPECT_EQ(s.driver().node(kWayOn), nullptr) << "not mid-treatment";
    treatClownfish(s);
    EXPECT_EQ(s.driver().node(kButtons + "ButtonNo"), nullptr) << "one answer only";
    EXPECT_EQ(s.driver().node(kWayOn), nullptr) << "not under the dialog";
    s.tap(kButtons + "ButtonYes");
    s.driver().seconds(1);
    EXPECT_EQ(faceOnTheWayOn(s), "fish/fish07_pufferfish") << "the next patient";
    EXPECT_EQ(s.at(std::string(kWayOn) + "/Fish").get<Animator>()->currentStateName(), "Pulse");

    s.tap(kWayOn);
    s.driver().seconds(4);
    EXPECT_NE(s.driver().node(kCards + "Clownfish/Treated"), nullptr) << "marked as treated";
    EXPECT_EQ(s.driver().node(kCards + "Pufferfish/Treated"), nullptr);
}

// Sewn last, the seahorse's sewing board closes with its success, so the
// way on is not hidden under it.
TEST_F(DoctorWayOn, ThePanelOfTheLastToolClosesForTheWayOn) {
    s.choosePatient(5);
    s.dropOn(std::string(DoctorScene::kTools) + "Defibrillator", *s.targetsOf("Defibrillator")[0]);
    s.driver().seconds(2.5f);
    s.tap(std::string(DoctorScene::kPanels) + "ShockPopUp/AnimationHolder/Body/Medium");
    s.driver().seconds(3);
    s.dressWounds();
    for (Node* wound : s.targetsOf("Needle")) {
        s.dropOn(std::string(DoctorScene::kTools) + "Needle", *wound);
        s.sewWound();
    }
    s.expectPatientDone();
    s.tap(kButtons + "ButtonYes");
    s.driver().seconds(1);
    EXPECT_EQ(s.driver().node(std::string(DoctorScene::kPanels) + "SewingPanel"), nullptr);
    EXPECT_EQ(faceOnTheWayOn(s), "fish/fish01_clownfish") << "round to the first patient";
}

// The back key stands in for the tick. Finding the LevelManager afterwards shows that the key
// closed the dialog without leaving the doctor scene.
TEST_F(DoctorWayOn, TheBackKeyOnSuccessAlsoLeadsOn) {
    s.choosePatient(1);
    treatClownfish(s);
    s.driver().back();
    s.driver().seconds(1);
    EXPECT_NE(s.driver().node("LevelManager"), nullptr) << "still at the doctor's";
    EXPECT_EQ(faceOnTheWayOn(s), "fish/fish07_pufferfish");
}

TEST_F(DoctorWayOn, TheLastPatientOfARoundBringsACelebrationAndAFreshRound) {
    // Marks patients 2 to 5 without playing them, so that patient 1 is the last one open and a
    // single treatment completes the round.
    for (int patient = 2; patient <= patient_round::patients(); ++patient)
        patient_round::markTreated(patient);
    s.choosePatient(1);
    treatClownfish(s);
    s.tap(kButtons + "ButtonYes");
    s.driver().frames(2);
    EXPECT_TRUE(s.at("Canvas/RoundCelebration").get<ParticleEffect>()->isPlaying());
    s.driver().seconds(1);
    // Patient 1 has just been treated, so its face can only be offered again because the marks
    // were cleared.
    EXPECT_EQ(faceOnTheWayOn(s), "fish/fish01_clownfish") << "a new round begins";
    s.tap(kWayOn);
    s.driver().seconds(4);
    // Each card is checked, as the fresh round must clear the marks set directly above as well as
    // the one earned by playing.
    for (const char* card : {"Clownfish", "Pufferfish", "Goldfish", "Angelfish", "Seahorse"})
        EXPECT_EQ(s.driver().node(kCards + card + "/Treated"), nullptr) << card;
}

}  // namespace
}  // namespace ff::test
