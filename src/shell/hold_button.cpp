#include "shell/hold_button.h"

#include <algorithm>
#include <cmath>

#include "platform/base/time.h"
#include "platform/ui/button.h"

namespace ff {

void HoldButton::describe(TypeInfo<HoldButton>& t) {
    t.field("holdSeconds", &HoldButton::holdSeconds)
        .field("ring", &HoldButton::ring)
        .field("onHeld", &HoldButton::onHeld);
}

void HoldButton::onCreate() {
    light(0);
}

void HoldButton::onTouchDown() {
    // A button switched off (the tutorial does so) holds nothing either.
    if (auto* button = get<Button>(); button && !button->interactable) return;
    held_ = 0;
}

void HoldButton::onTouchUp() {
    held_ = -1;
    light(0);
}

void HoldButton::onDisable() {
    held_ = -1;
    light(0);
}

void HoldButton::onFrame() {
    if (held_ < 0) return;
    held_ += Time::deltaTime();
    const float share = holdSeconds > 0 ? std::min(1.0f, held_ / holdSeconds) : 1.0f;
    light(static_cast<std::size_t>(std::floor(share * static_cast<float>(ring.size()))));
    if (held_ < holdSeconds) return;
    // Once per press: keeping the finger down does not do it again.
    held_ = -1;
    light(0);
    onHeld.invoke();
}

void HoldButton::light(std::size_t count) {
    for (std::size_t i = 0; i < ring.size(); ++i)
        if (ring[i]) ring[i]->setActive(i < count);
}

}  // namespace ff
