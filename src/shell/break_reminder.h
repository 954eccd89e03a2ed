#pragma once
// The parents' break reminder: after "BreakMinutes" of play the game waits
// for a calm moment (GentleStop), goes back to the main menu and shows a
// wordless picture of the fish resting ("PopUpBreak") until a grown-up
// passes its gate (BreakPicture). The count starts afresh with each run of
// the game, after each break and after the day's play limit. Lives on the
// kept-alive game-state node.
#include "platform/scene/registry.h"
#include "shell/gentle_stop.h"

namespace ff {

class BreakReminder : public Component {
  public:
    static constexpr const char* kPath = "PopUps/PopUpBreak";  // below "Canvas"
    static constexpr int kChoices[] = {0, 20, 30};             // minutes; 0 = no reminder

    static int everyMinutes();
    // The next of kChoices, kept at once.
    static void nextChoice();
    // The live one, on the game-state node; may be nullptr.
    static BreakReminder* instance();

    // From the moment the break is due until a grown-up ends it.
    bool resting() const { return resting_; }
    void playOn();

    static void describe(TypeInfo<BreakReminder>& t);
    void onStart() override;
    void onFrame() override;
    void onDestroy() override;

  private:
    float played_ = 0;
    bool resting_ = false;
    GentleStop stop_;
    static BreakReminder* instance_;
};

// The break's pop-up: its only button asks a grown-up through the gate.
class BreakPicture : public Component {
  public:
    void PlayOn();

    static void describe(TypeInfo<BreakPicture>& t);
};

}  // namespace ff
