#pragma once
// The rate pop-up: star taps light the stars and open the store page behind
// the parental gate, which remembers the answer for good once passed; "no
// thanks" remembers it too.
#include <string>

#include "platform/scene/registry.h"

namespace ff {

class Rate : public Component {
  public:
    static constexpr const char* kPopUpPath = "PopUpRate";
    static constexpr int kStarCount = 5;
    // "…/StarBG<k>/Star<k>" for k = 1 .. kStarCount.
    static std::string starPath(int k);

    // 1 once the player answered; mirrors the prefs key "alreadyRated".
    static int alreadyRated;
    // The start counter as the main menu read it.
    static int appStartedNumber;

    std::string rateUrlAndroid;
    std::string rateURL;
    bool rateClicked = false;

    void RateClicked(int number);
    void NoThanks();
    void ShowRateMenu();
    void HideRateMenu(Node* menu);
    Routine ActivateStars(int number);

    static void describe(TypeInfo<Rate>& t);
    void onStart() override;

  private:
    static void rememberAnswer();
};

}  // namespace ff
