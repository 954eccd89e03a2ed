#pragma once
// The parents' daily play-time limit. Counts the time played today (kept in
// the preferences as "PlayedSeconds" of "PlayedDay"; a break does not
// count); once the limit set in "PlayLimitMinutes" is reached it waits for a
// calm moment (GentleStop), goes back to the main menu and lets the aquarium
// sleep ("PopUpSleep") until a grown-up passes its gate (SleepingAquarium).
// Lives on the kept-alive game-state node.
#include <functional>
#include <string>

#include "platform/scene/registry.h"
#include "shell/gentle_stop.h"

namespace ff {

class PlayTime : public Component {
  public:
    static constexpr const char* kSleepPath = "PopUps/PopUpSleep";  // below "Canvas"
    static constexpr int kLimits[] = {0, 15, 30, 60};               // minutes; 0 = no limit
    static constexpr float kKeepEvery = 10.0f;                      // seconds between writes

    // The calendar day ("2027-01-03"), from the desktop's clock; tests set it.
    static std::function<std::string()> today;
    static int limitMinutes();
    // The next of kLimits, kept at once.
    static void nextLimit();
    // The live one, on the game-state node; may be nullptr.
    static PlayTime* instance();
    // A grown-up lets play go on: a fresh stretch of the limit starts.
    void wakeUp();

    bool asleep() const { return asleep_; }

    static void describe(TypeInfo<PlayTime>& t);
    void onStart() override;
    void onFrame() override;
    void onDestroy() override;

  private:
    void keep();

    float played_ = 0;
    float unkept_ = 0;
    bool asleep_ = false;
    GentleStop stop_;
    static PlayTime* instance_;
};

}  // namespace ff
