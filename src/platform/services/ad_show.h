#pragma once
// The little show on the local advert's card, so the wait is something to
// watch: a fish swims across again and again, bobbing and turning at each
// side, and the countdown ring gives a beat each time its number changes.
// Runs on unscaled time, like the countdown.
#include "platform/scene/registry.h"

namespace ff {

class Label;

class AdShow : public Component {
  public:
    static constexpr float kBeatSeconds = 0.25f;  // the ring's pulse
    static constexpr float kBeatSwell = 0.2f;     // it grows by this share

    NodeRef fish;
    float swimLeft = -450;  // local x of the turns, parent units
    float swimRight = 450;
    float swimSeconds = 2.5f;  // one crossing
    float bobHeight = 30;      // parent units
    float bobSeconds = 1.2f;
    NodeRef countdown;  // the ring; its "Seconds" child holds the number

    static void describe(TypeInfo<AdShow>& t);
    void onEnable() override;
    void onFrame() override;

  private:
    void swim();
    void beat(float dt);
    float time_ = 0;
    float sinceBeat_ = kBeatSeconds;
    float fishY_ = 0;
    std::string shown_;
};

}  // namespace ff
