#pragma once
// Ending play without taking anything from a child: the day's play limit
// and the break reminder wait for a calm moment, then go back to the main
// menu and open their pop-up there, which only a grown-up closes.
#include <functional>

namespace ff {

class Node;

class GentleStop {
  public:
    static constexpr const char* kTransitionBlockerPath =
        "Canvas/TransitionScreenHolder/AnimationHolder/Blocker";
    static constexpr const char* kCoinRewardPath = "Canvas/CoinReward";

    // No finger down, no coins on their way, no scene change under way, no
    // grown-up at the gate or in the parents' corner.
    static bool calm();
    // Called every frame while the pop-up at `popUpPath` (below "Canvas") is
    // wanted: the main menu through the transition, then the pop-up.
    void bringUp(const char* popUpPath);
    // From the pop-up's button: once a grown-up passes the gate, `playOn`
    // runs and the pop-up closes.
    static void askGrownUp(Node* popUp, std::function<void()> playOn);

  private:
    bool leaving_ = false;  // on the way back to the main menu
};

}  // namespace ff
