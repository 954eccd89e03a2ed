/*
 * Ends a treatment. patientDone plays the sound and the particles, then awardDoctorCoins reports
 * the patient as treated, pays and saves the coins and opens the dialog; the tutorial is hidden
 * last. Neither function remembers earlier calls, so a second call pays again and the caller must
 * see to it that there is one per patient.
 */
#include "doctor/patient_done.h"

#include "core/global_variables.h"
#include "doctor/doctor_nodes.h"
#include "doctor/doctor_tutorial.h"
#include "doctor/level_manager.h"
#include "platform/animation/animator.h"
#include "platform/base/log.h"
#include "platform/scene/engine.h"
#include "shell/menu_manager.h"
#include "shell/sound_manager.h"

namespace ff {

void awardDoctorCoins() {
    // The patient is well: a happy wiggle, where its controller has one.
    LevelManager* lm = LevelManager::levelManager;
    if (Animator* face = lm ? lm->characterAnimator : nullptr)
        if (face->hasState("CharacterHappy")) face->play("CharacterHappy");
    if (lm) lm->PatientTreated();
    // Paid before the save and before the dialog text reads GlobalVariables::coins, so both have
    // the new total.
    GlobalVariables::addCoins(GlobalVariables::coinsRewardDoctor, "patient treated");
    // Kept at once, as bought items and free coins are: a kill now keeps it.
    GlobalVariables::saveNow();
    MenuManager::showCoins();
    if (MenuManager* menu = MenuManager::ofScene())
        menu->ShowPopUpDialog(
            MenuManager::kCoinAwardTitle,
            MenuManager::coinAwardText(GlobalVariables::coinsRewardDoctor, GlobalVariables::coins));
    else
        Log::warning("patient done: no MenuManager on Canvas");
}

void patientDone(std::string_view sound) {
    SoundManager::PlaySound(sound);
    if (LevelManager* lm = LevelManager::levelManager)
        doctor_nodes::particlesOn(lm->successParticleHolder, true, "success particles");
    else
        Log::warning("patient done: no level manager");
    awardDoctorCoins();
    doctor_nodes::setActive(Engine::current().find(DoctorTutorial::kPath), false,
                            DoctorTutorial::kPath);
}

}  // namespace ff
