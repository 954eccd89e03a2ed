/*
 * Celebrate switches the node on, plays the sparkles and starts two routines that run side by
 * side. Both wait frame by frame while the pop-up is active; then HappyFish speeds the fish up for
 * a while and OfferChoice grows the choice node from nothing to full size. An unset popUp counts
 * as closed, so neither routine waits then.
 */
#include "cleaning/cleaning_finale.h"

#include <utility>

#include "mechanics/object_movement_script.h"
#include "platform/base/time.h"
#include "platform/effects/particle_effect.h"
#include "shell/sound_manager.h"

namespace ff {
namespace {

const SoundName kAppear{"Appear"};

}  // namespace

void CleaningFinale::describe(TypeInfo<CleaningFinale>& t) {
    t.field("fishes", &CleaningFinale::fishes)
        .field("sparkles", &CleaningFinale::sparkles)
        .field("choice", &CleaningFinale::choice)
        .field("popUp", &CleaningFinale::popUp)
        .method("Celebrate", &CleaningFinale::Celebrate)
        .routine("HappyFish", &CleaningFinale::HappyFish)
        .routine("OfferChoice", &CleaningFinale::OfferChoice);
}

void CleaningFinale::onCreate() {
    if (choice) choice->setActive(false);
}

void CleaningFinale::Celebrate() {
    node()->setActive(true);
    if (sparkles) sparkles->play();
    startRoutine(&CleaningFinale::HappyFish);
    startRoutine(&CleaningFinale::OfferChoice);
}

Routine CleaningFinale::HappyFish() {
    // The tank is dimmed under the award pop-up: the fish dance once it is seen.
    while (popUpOpen()) co_await nextFrame();
    std::vector<std::pair<ObjectMovementScript*, float>> swimmers;
    for (Node* fish : fishes) {
        auto* swim = fish ? fish->get<ObjectMovementScript>() : nullptr;
        if (!swim) continue;
        // The speed is saved before it is multiplied, so each fish gets its own value back: one at
        // 100 swims at 250 and returns to 100.
        swimmers.emplace_back(swim, swim->movementSpeed);
        swim->movementSpeed *= kHappySpeedFactor;
        // A happy turn-about straight away.
        swim->flipObject();
    }
    co_await wait(kHappySeconds);
    for (auto [swim, speed] : swimmers) swim->movementSpeed = speed;
}

Routine CleaningFinale::OfferChoice() {
    if (!choice) co_return;
    // Under the pop-up's dimmer the buttons could not be seen or pressed.
    while (popUpOpen()) co_await nextFrame();
    choice->setActive(true);
    if (SoundManager* sound = SoundManager::Instance()) sound->play(kAppear);
    for (float grown = 0; grown < kChoicePopSeconds; grown += Time::deltaTime()) {
        const float s = grown / kChoicePopSeconds;
        choice->setLocalScale({s, s, 1});
        co_await nextFrame();
    }
    // The loop leaves before the scale reaches 1 (0.28 s grown gives 0.8), so the exact full size
    // is set here.
    choice->setLocalScale({1, 1, 1});
}

}  // namespace ff
