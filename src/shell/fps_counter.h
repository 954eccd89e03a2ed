#pragma once
// A frame-rate label, refreshed every `updateInterval` seconds and coloured
// by how smooth the game runs.
#include <string>

#include "platform/base/math.h"
#include "platform/scene/registry.h"

namespace ff {

class Label;

class FPS_Counter : public Component {
  public:
    float updateInterval = 0.5f;  // seconds
    float accum = 0;
    int frames = 0;
    float timeleft = 0;
    Ref<Label> FPS_Text;

    // "{0:F2} FPS" and the colour for a rate.
    static std::string text(float fps);
    static Color color(float fps);

    static void describe(TypeInfo<FPS_Counter>& t);
    void onStart() override;
    void onFrame() override;
};

}  // namespace ff
