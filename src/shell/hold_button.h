#pragma once
// A button that acts only after it has been held down for a while, so that a
// stray tap never does something a child would miss (wiping the tank).
// While it is held, the dots of a ring around it light up one after another;
// when the last one lights, `onHeld` runs. Lifting the finger earlier puts
// the ring out and does nothing. A Button on the same node that is not
// interactable stops it too.
#include <vector>

#include "platform/scene/click_binding.h"
#include "platform/scene/registry.h"

namespace ff {

class HoldButton : public Component {
  public:
    static constexpr float kDefaultHoldSeconds = 1.0f;

    float holdSeconds = kDefaultHoldSeconds;
    std::vector<NodeRef> ring;  // lit (active) in order while held
    UIEvent onHeld;

    // Seconds the current press has been held; negative when not pressed.
    float heldFor() const { return held_; }

    static void describe(TypeInfo<HoldButton>& t);
    void onCreate() override;
    void onTouchDown() override;
    void onTouchUp() override;
    void onFrame() override;
    void onDisable() override;
    bool holdsPresses() const override { return true; }

  private:
    void light(std::size_t count);
    float held_ = -1;
};

}  // namespace ff
