/*
 * Lights the tapped number of stars, puts the store page behind the parental gate and closes the
 * pop-up. RateClicked starts ActivateStars as a routine, which hands the gate a callback and
 * closes the pop-up half a second later without awaiting an answer. Both that callback and
 * NoThanks store the answer through rememberAnswer.
 */
#include "shell/rate.h"

#include "platform/animation/animator.h"
#include "platform/base/app.h"
#include "platform/scene/engine.h"
#include "platform/storage/prefs.h"
#include "platform/ui/image.h"
#include "shell/menu_manager.h"
#include "shell/parental_gate.h"

namespace ff {

int Rate::alreadyRated = 0;
int Rate::appStartedNumber = 0;

void Rate::describe(TypeInfo<Rate>& t) {
    t.field("rateUrlAndroid", &Rate::rateUrlAndroid)
        .method("RateClicked", &Rate::RateClicked)
        .method("NoThanks", &Rate::NoThanks)
        .method("ShowRateMenu", &Rate::ShowRateMenu)
        .method("HideRateMenu", &Rate::HideRateMenu)
        .routine("ActivateStars", &Rate::ActivateStars)
        .expectsNode(kPopUpPath)
        .expectsNode(MenuManager::kPath);
    // Uses the same starPath as ActivateStars, so the declared nodes and those looked up cannot
    // drift apart.
    for (int k = 1; k <= kStarCount; ++k) t.expectsNode(starPath(k));
}

std::string Rate::starPath(int k) {
    const std::string n = std::to_string(k);
    return "PopUpRate/AnimationHolder/Body/ContentHolder/StarsHolder/StarBG" + n + "/Star" + n;
}

void Rate::onStart() {
    // ActivateStars copies rateURL, which has no value before this runs.
    rateURL = rateUrlAndroid;
}

void Rate::rememberAnswer() {
    alreadyRated = 1;
    Prefs::setInt("alreadyRated", 1);
    Prefs::flush();
}

void Rate::RateClicked(int number) {
    // Drops further taps, which would start the routine and ask the gate again. Nothing in this
    // class sets the flag back.
    if (rateClicked) return;
    // Remembered only once a grown-up passes the gate: a child's tap must not
    // use the prompt up for good.
    rateClicked = true;
    startRoutine(&Rate::ActivateStars, number);
}

Routine Rate::ActivateStars(int number) {
    // A tap on 3 lights stars 1, 2 and 3; a star missing from the scene is skipped.
    for (int k = 1; k <= number; ++k) {
        if (Node* star = Engine::current().find(starPath(k)))
            if (auto* image = star->get<Image>()) image->setEnabled(true);
    }
    // Only a grown-up lets the store page open; the stars light regardless.
    ParentalGate::ask([url = rateURL] {
        // Works with a copied URL and a static method, so the callback does not need this
        // component to exist any longer.
        rememberAnswer();
        App::openUrl(url);
    });
    co_await wait(0.5f);
    HideRateMenu(Engine::current().find(kPopUpPath));
}

void Rate::NoThanks() {
    rememberAnswer();
    HideRateMenu(Engine::current().find(kPopUpPath));
}

void Rate::ShowRateMenu() {
    if (auto* anim = get<Animator>()) anim->play("Open");
}

void Rate::HideRateMenu(Node* menu) {
    // The routine belongs to the menu manager, not to this component. Without a manager in the
    // scene nothing is hidden.
    if (MenuManager* manager = MenuManager::ofScene())
        manager->startRoutine(&MenuManager::HidePopUp, menu);
}

}  // namespace ff
