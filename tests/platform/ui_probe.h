#pragma once
// A component that notes the touches its node gets and the calls buttons
// bind to it, as "<label>:down", "<label>:up", "clicked <what>", in the
// shared journal (recorder.h).
#include <string>

#include "platform/base/math.h"
#include "platform/scene/component.h"
#include "platform/scene/registry.h"

namespace ff::test {

class TouchProbe : public Component {
  public:
    std::string label = "?";
    bool holds = false;  // acts on a long press, as a hold button does

    static void describe(TypeInfo<TouchProbe>& t);
    static void registerType();

    void onTouchDown() override { note("down"); }
    void onTouchUp() override { note("up"); }
    bool holdsPresses() const override { return holds; }

    void Clicked(std::string what);
    void Picked(Node* node);
    void Ping();

  private:
    void note(const std::string& what);
};

// The screen point of a point in canvas units (origin at the canvas centre).
Vec2 screenAtCanvas(Vec2 canvas);

}  // namespace ff::test
