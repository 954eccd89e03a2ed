#pragma once
// On the free-coins pop-up: what it shows besides the offer, in pictures. A
// card closed before its end shows a ring that fills up to a coin (watch to
// the end); once the card has paid its few times this hour, a sleeping fish
// says "later" in place of the offer.
#include "platform/scene/registry.h"

namespace ff {

class FreeCoinsPopUp : public Component {
  public:
    static constexpr const char* kPath = "Canvas/PopUps/PopUpFreeCoins";

    NodeRef offer;        // the coin and "+100"
    NodeRef watchButton;  // plays the card
    NodeRef watchToTheEnd;
    NodeRef later;

    // The pop-up of the current scene, open or not.
    static FreeCoinsPopUp* ofScene();

    void showWatchToTheEnd();
    void showLater();

    static void describe(TypeInfo<FreeCoinsPopUp>& t);
    // Opening: the offer, or "later" while the card pays no more.
    void onEnable() override;

  private:
    void show(bool offerShown, bool watchHint, bool laterShown);
};

}  // namespace ff
