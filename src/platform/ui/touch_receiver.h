#pragma once
// Marks a node as taking touches over its rectangle, so that the components
// on it get onTouchDown / onTouchUp, also for presses on the pictures and
// trigger areas below it (touch_system.h). Scene files can bind calls to the
// press and the release (a touch area that calls a game method).
//
// Switched off, it keeps its node and everything below it from taking
// touches: a tool whose receiver is off cannot be picked up, whatever trigger
// area or picture it has. Touches then reach what lies below.
#include "platform/scene/click_binding.h"
#include "platform/scene/registry.h"

namespace ff {

class TouchReceiver : public Component {
  public:
    UIEvent onPress;
    UIEvent onRelease;

    static void describe(TypeInfo<TouchReceiver>& t);

    void onTouchDown() override { onPress.invoke(); }
    void onTouchUp() override { onRelease.invoke(); }
};

}  // namespace ff
