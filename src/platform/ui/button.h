#pragma once
// A button: takes touches over its node's rectangle and clicks when a press
// on it is released over it while it is interactable (touch_system.h).
#include "platform/scene/click_binding.h"
#include "platform/scene/registry.h"

namespace ff {

class Button : public Component {
  public:
    // Not interactable, it still covers what lies below, but clicks nothing.
    bool interactable = true;
    // Scene bindings ("onClick": [...]) and code listeners (onClick.add).
    UIEvent onClick;

    static void describe(TypeInfo<Button>& t);

    // Runs the click handlers now, whatever the interactable flag says: the
    // back key presses pop-up buttons this way.
    void press() { onClick.invoke(); }
};

}  // namespace ff
