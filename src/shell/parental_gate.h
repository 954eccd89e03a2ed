#pragma once
// The grown-ups' gate in front of everything that leaves the game and the
// parents' corner: the sum of two numbers written in words ("What is
// fifty-seven plus sixty-eight?"), typed on a keypad. A child who cannot
// read, or cannot add, has about one chance in a thousand per answer; after
// kTries wrong answers the keypad rests for kPauseSeconds, so bashing it
// stays slow. Each opening and each wrong answer asks anew.
#include <functional>
#include <string>

#include "platform/scene/registry.h"

namespace ff {

class ParentalGate : public Component {
  public:
    static constexpr const char* kPath = "PopUps/PopUpGate";  // below "Canvas"
    static constexpr const char* kQuestionPath = "AnimationHolder/Body/Question";
    static constexpr const char* kAnswerPath = "AnimationHolder/Body/Answer/Text";
    // Carries a UIGroup; its keys call Key(0..9), Erase() and Check().
    static constexpr const char* kKeysPath = "AnimationHolder/Body/Keys";
    static constexpr int kTries = 3;
    static constexpr float kPauseSeconds = 15.0f;
    static constexpr std::size_t kMaxDigits = 3;

    // Opens the scene's gate with a new question; `pass` runs once, after a
    // right answer. Without a gate in the scene nothing opens and nothing runs.
    static void ask(std::function<void()> pass);

    void Key(int digit);
    void Erase();
    // The answer typed so far is checked; an empty one is not an answer.
    void Check();
    // The close button and the back key: the gate closes, nothing passes.
    void Close();
    // The rest after kTries wrong answers is over.
    void EndPause();

    int first() const { return first_; }
    int second() const { return second_; }
    bool paused() const { return paused_; }

    static void describe(TypeInfo<ParentalGate>& t);

  private:
    void open(std::function<void()> pass);
    void newQuestion();
    void showTyped();
    void setKeysResting(bool resting);
    void hide();

    std::function<void()> pass_;
    std::string typed_;
    int first_ = 0, second_ = 0;
    int wrong_ = 0;
    bool paused_ = false;
    double restUntil_ = 0;  // Time::time() when the rest ends
};

// The language the gate's number words are written in, as the chosen
// catalogue names it ("de", ...; "en" without one).
std::string numberWordsLanguage();

}  // namespace ff
