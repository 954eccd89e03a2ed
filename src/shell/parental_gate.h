#pragma once
// The grown-ups' gate in front of everything that leaves the game: it asks
// for a number written as a word ("Tap the number seven") among shuffled
// digits, which a child who cannot read yet cannot answer. Each opening
// asks anew; a wrong answer asks another question, the third closes it.
#include <array>
#include <functional>

#include "platform/scene/registry.h"

namespace ff {

class ParentalGate : public Component {
  public:
    static constexpr const char* kPath = "PopUps/PopUpGate";  // below "Canvas"
    static constexpr const char* kQuestionPath = "AnimationHolder/Body/Question";
    // Buttons kDigitPath + 1 .. kDigitPath + kDigits, each with a Label child "Text".
    static constexpr const char* kDigitPath = "AnimationHolder/Body/Digits/Digit";
    static constexpr int kDigits = 9;
    static constexpr int kTries = 3;

    // Opens the scene's gate with a new question; `pass` runs once, after a
    // right answer. Without a gate in the scene nothing opens and nothing runs.
    static void ask(std::function<void()> pass);

    // A digit button was tapped (1..kDigits, its place in the row).
    void Answer(int button);
    // The close button and the back key: the gate closes, nothing passes.
    void Close();

    int askedDigit() const { return asked_; }
    // The button showing `digit`; 0 if none does.
    int buttonShowing(int digit) const;

    static void describe(TypeInfo<ParentalGate>& t);

  private:
    void open(std::function<void()> pass);
    void newQuestion();
    void hide();

    std::function<void()> pass_;
    std::array<int, kDigits> shown_{};
    int asked_ = 0;
    int wrong_ = 0;
};

}  // namespace ff
