/*
 * Asks for the sum of two spelled-out numbers before it runs a callback. ask finds the gate
 * through the scene's MenuManager and opens it with the callback, which waits in pass_ until Check
 * sees the right sum or hide drops it. Key and Erase edit typed_, the text Check compares. Wrong
 * answers are counted, and the last one allowed starts a rest that outlives closing the pop-up.
 */
#include "shell/parental_gate.h"

#include <algorithm>

#include "platform/base/log.h"
#include "platform/base/random.h"
#include "platform/base/time.h"
#include "platform/scene/engine.h"
#include "platform/services/translation.h"
#include "platform/ui/label.h"
#include "platform/ui/ui_group.h"
#include "shell/menu_manager.h"
#include "shell/number_words.h"

namespace ff {
namespace {

constexpr const char* kNumberWordsTag = "number words: ";

// Both numbers have two digits and their sum three, so a guess is one
// chance in a thousand, while a grown-up adds them in a few seconds.
constexpr int kLowest = 21, kHighest = 99, kLeastSum = 100;

// Null both for a missing node and for a node without a Label, so one test at the caller covers
// both.
Label* labelAt(const Node& below, const std::string& path) {
    Node* n = below.find(path);
    return n ? n->get<Label>() : nullptr;
}

}  // namespace

std::string numberWordsLanguage() {
    // TRANSLATORS: keep "number words: " and put your language's code after
    // it (de, fr, ...): the grown-ups' question spells its numbers in it.
    const std::string tagged = tr(N_("number words: en"));
    // rfind from position 0 matches at the very start only. "number words: de" gives "de"; a
    // translation that lost the tag falls back to "en", so the question is still spelled out.
    return tagged.rfind(kNumberWordsTag, 0) == 0
               ? tagged.substr(std::string(kNumberWordsTag).size())
               : "en";
}

void ParentalGate::describe(TypeInfo<ParentalGate>& t) {
    t.method("Key", &ParentalGate::Key)
        .method("Erase", &ParentalGate::Erase)
        .method("Check", &ParentalGate::Check)
        .method("Close", &ParentalGate::Close)
        .method("EndPause", &ParentalGate::EndPause)
        .expectsBelow(kQuestionPath)
        .expectsBelow(kAnswerPath)
        .expectsBelow(kKeysPath);
}

void ParentalGate::ask(std::function<void()> pass) {
    MenuManager* menu = MenuManager::ofScene();
    Node* n = menu ? menu->node()->find(kPath) : nullptr;
    auto* gate = n ? n->get<ParentalGate>() : nullptr;
    if (!gate) {
        Log::warning(std::string("No parental gate at Canvas/") + kPath +
                     ": the link stays closed");
        return;
    }
    gate->open(std::move(pass));
}

void ParentalGate::open(std::function<void()> pass) {
    pass_ = std::move(pass);
    if (MenuManager* menu = MenuManager::ofScene()) menu->ShowPopUpMenu(node());
    // A rest goes on where it was: closing and opening again skips none of it.
    const double left = restUntil_ - Time::time();
    if (paused_ && left > 0) {
        schedule(&ParentalGate::EndPause, float(left));
    } else if (paused_) {
        // The rest ran out while the gate was closed, yet paused_ is still set. EndPause clears
        // it, wakes the keys and asks a new question.
        EndPause();
    } else {
        wrong_ = 0;
        newQuestion();
    }
}

void ParentalGate::newQuestion() {
    const int previous = first_;
    // Draws again until the first number changes, so a new question differs from the last. Before
    // the first question first_ is 0, which is never drawn.
    do {
        first_ = Random::range(kLowest, kHighest + 1);
    } while (first_ == previous);
    // The lower bound rises as first_ falls: with 21 the second is at least 79, with 99 it may be
    // 21. Sums thus run from 100 to 198 and fit kMaxDigits.
    second_ = Random::range(std::max(kLowest, kLeastSum - first_), kHighest + 1);
    const std::string language = numberWordsLanguage();
    const std::string question =
        trFormat(N_("What is {0} plus {1}?"), numberInWords(first_, language),
                 numberInWords(second_, language));
    if (Label* q = labelAt(*node(), kQuestionPath)) q->text = question;
    // As shown, so that a run driven from outside (the browser tests) can answer.
    Log::info("Gate question: " + question);
    typed_.clear();
    showTyped();
}

void ParentalGate::showTyped() {
    if (Label* l = labelAt(*node(), kAnswerPath)) l->text = typed_;
}

void ParentalGate::Key(int digit) {
    if (!pass_ || paused_ || digit < 0 || digit > 9 || typed_.size() >= kMaxDigits) return;
    typed_ += char('0' + digit);
    showTyped();
}

void ParentalGate::Erase() {
    if (paused_ || typed_.empty()) return;
    typed_.pop_back();
    showTyped();
}

void ParentalGate::Check() {
    if (!pass_ || paused_ || typed_.empty()) return;
    // Compared as text, so the digits must match exactly.
    if (typed_ == std::to_string(first_ + second_)) {
        // Taken out before hide, which empties pass_, and run last: a callback that opens the gate
        // again then keeps its new pass_.
        auto pass = std::move(pass_);
        hide();
        pass();
        return;
    }
    // With kTries at 3, the first two wrong answers bring a new question and the third starts the
    // rest.
    if (++wrong_ < kTries) {
        newQuestion();
        return;
    }
    // This flag is what makes Key, Erase and Check ignore taps; the dimmed keypad only shows it.
    paused_ = true;
    typed_.clear();
    showTyped();
    setKeysResting(true);
    if (Label* q = labelAt(*node(), kQuestionPath))
        q->text = N_("Not quite. Please wait a moment.");
    // Kept so that open can work out what is left: reopened 9 seconds into the 15, the gate rests
    // 6 more.
    restUntil_ = Time::time() + kPauseSeconds;
    schedule(&ParentalGate::EndPause, kPauseSeconds);
}

void ParentalGate::EndPause() {
    paused_ = false;
    wrong_ = 0;
    setKeysResting(false);
    newQuestion();
}

void ParentalGate::setKeysResting(bool resting) {
    Node* keys = node()->find(kKeysPath);
    if (auto* group = keys ? keys->get<UIGroup>() : nullptr) {
        group->alpha = resting ? 0.4f : 1.0f;
        group->interactable = !resting;
    }
}

void ParentalGate::Close() {
    hide();
}

// Clearing pass_ first makes Key and Check do nothing while the closing animation still shows the
// keypad. paused_ and restUntil_ stay as they are.
void ParentalGate::hide() {
    pass_ = nullptr;
    if (MenuManager* menu = MenuManager::ofScene()) menu->ClosePopUpMenu(node());
}

}  // namespace ff
