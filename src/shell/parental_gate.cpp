#include "shell/parental_gate.h"

#include <numeric>
#include <string>

#include "platform/base/log.h"
#include "platform/base/random.h"
#include "platform/scene/engine.h"
#include "platform/services/translation.h"
#include "platform/ui/label.h"
#include "shell/menu_manager.h"

namespace ff {
namespace {

// Whole sentences, so each language can word them its own way.
constexpr const char* kQuestions[ParentalGate::kDigits] = {
    N_("Tap the number one"),   N_("Tap the number two"),   N_("Tap the number three"),
    N_("Tap the number four"),  N_("Tap the number five"),  N_("Tap the number six"),
    N_("Tap the number seven"), N_("Tap the number eight"), N_("Tap the number nine"),
};

Label* labelAt(const Node& below, const std::string& path) {
    Node* n = below.find(path);
    return n ? n->get<Label>() : nullptr;
}

}  // namespace

void ParentalGate::describe(TypeInfo<ParentalGate>& t) {
    t.method("Answer", &ParentalGate::Answer).method("Close", &ParentalGate::Close);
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
    wrong_ = 0;
    newQuestion();
    if (MenuManager* menu = MenuManager::ofScene()) menu->ShowPopUpMenu(node());
}

void ParentalGate::newQuestion() {
    // Never the same number twice in a row, so each question is new.
    int digit = Random::range(1, kDigits);
    if (digit >= asked_ && asked_ > 0) ++digit;
    asked_ = digit;
    std::iota(shown_.begin(), shown_.end(), 1);
    for (int i = kDigits - 1; i > 0; --i) std::swap(shown_[i], shown_[Random::range(0, i + 1)]);

    if (Label* q = labelAt(*node(), kQuestionPath)) q->text = kQuestions[asked_ - 1];
    for (int b = 1; b <= kDigits; ++b)
        if (Label* l = labelAt(*node(), kDigitPath + std::to_string(b) + "/Text"))
            l->text = std::to_string(shown_[b - 1]);
}

int ParentalGate::buttonShowing(int digit) const {
    for (int b = 1; b <= kDigits; ++b)
        if (shown_[b - 1] == digit) return b;
    return 0;
}

void ParentalGate::Answer(int button) {
    if (!pass_ || button < 1 || button > kDigits) return;
    if (shown_[button - 1] == asked_) {
        auto pass = std::move(pass_);
        hide();
        pass();
        return;
    }
    if (++wrong_ >= kTries)
        hide();
    else
        newQuestion();
}

void ParentalGate::Close() {
    hide();
}

void ParentalGate::hide() {
    pass_ = nullptr;
    if (MenuManager* menu = MenuManager::ofScene()) menu->ClosePopUpMenu(node());
}

}  // namespace ff
