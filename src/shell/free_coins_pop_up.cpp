/*
 * Switches the parts of the pop-up between three pictures: the offer, the hint to watch to the
 * end, and the later sign. onEnable chooses the first or the last by asking the ads manager, and
 * the two public methods set a picture directly. All of them go through show, which skips parts
 * that are not set.
 */
#include "shell/free_coins_pop_up.h"

#include "platform/scene/engine.h"
#include "platform/scene/node.h"
#include "shell/ads_manager.h"

namespace ff {

void FreeCoinsPopUp::describe(TypeInfo<FreeCoinsPopUp>& t) {
    t.field("offer", &FreeCoinsPopUp::offer)
        .field("watchButton", &FreeCoinsPopUp::watchButton)
        .field("watchToTheEnd", &FreeCoinsPopUp::watchToTheEnd)
        .field("later", &FreeCoinsPopUp::later);
}

FreeCoinsPopUp* FreeCoinsPopUp::ofScene() {
    Node* popUps = Engine::current().find("Canvas/PopUps");
    Node* popUp = popUps ? popUps->child("PopUpFreeCoins") : nullptr;
    return popUp ? popUp->get<FreeCoinsPopUp>() : nullptr;
}

void FreeCoinsPopUp::onEnable() {
    AdsManager* ads = AdsManager::Instance();
    if (ads && ads->freeCoinsUsedUp())
        showLater();
    else
        show(true, false, false);
}

void FreeCoinsPopUp::showWatchToTheEnd() {
    show(false, true, false);
}

void FreeCoinsPopUp::showLater() {
    show(false, false, true);
}

void FreeCoinsPopUp::show(bool offerShown, bool watchHint, bool laterShown) {
    if (offer) offer->setActive(offerShown);
    if (watchToTheEnd) watchToTheEnd->setActive(watchHint);
    // The button stays with the watch hint as well as the offer; just the later picture removes
    // it.
    if (watchButton) watchButton->setActive(!laterShown);
    if (later) later->setActive(laterShown);
}

}  // namespace ff
