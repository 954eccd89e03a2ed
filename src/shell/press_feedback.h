#pragma once
// Makes a button give way under a finger: plays the node's animator state
// "Pressed" when a touch goes down on it and "Released" when it lifts, so a
// child sees that the tap was felt even before anything else happens.
#include "platform/scene/registry.h"

namespace ff {

class PressFeedback : public Component {
  public:
    static constexpr const char* kPressedState = "Pressed";
    static constexpr const char* kReleasedState = "Released";

    static void describe(TypeInfo<PressFeedback>& t);
    void onTouchDown() override;
    void onTouchUp() override;
};

}  // namespace ff
