/*
 * Turns a won mini-game into progress for the current patient: the first win may raise the shared
 * counter in LevelManager and complete the treatment, while a later win brings only the idle
 * animation and the success particles.
 */
#include "doctor/item_game.h"

#include <string>

#include "doctor/doctor_nodes.h"
#include "doctor/level_manager.h"
#include "doctor/patient_done.h"
#include "doctor/tool_steps.h"
#include "platform/base/log.h"

namespace ff {

void ItemGame::describe(TypeInfo<ItemGame>& t) {
    t.field("partOfPhase", &ItemGame::partOfPhase).method("GameFinished", &ItemGame::GameFinished);
}

void ItemGame::GameFinished() {
    LevelManager* lm = LevelManager::levelManager;
    if (!lm) {
        Log::warning(name() + ": no level manager");
        return;
    }
    // A panel played again (a wound sewn anew) must not count the game twice.
    if (partOfPhase && !counted_) {
        // Set only once a level manager was found, so a win without one leaves the game still
        // countable.
        counted_ = true;
        lm->itemsUsedCounter += 1;
        if (lm->CheckIfAllItemsUsed()) {
            doctor_nodes::particlesOn(lm->successParticleHolder, true, "success particles");
            doctor_nodes::setActive(lm->charSelectButton, true, "character select button");
            awardDoctorCoins();
        }
    }
    tool_steps::playPatient("CharacterIdle", name());
    doctor_nodes::particlesOn(lm->successParticleHolder, true, "success particles");
}

}  // namespace ff
