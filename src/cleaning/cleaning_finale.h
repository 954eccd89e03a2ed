#pragma once
// The end of a cleaning: the clean tank celebrates (sparkles rise over the
// award pop-up's dimmer at once; once the pop-up is closed its fish dart
// about happily) and two big picture buttons offer another cleaning or the
// way home, so the mode never ends on a screen with nothing to do.
#include <vector>

#include "platform/scene/registry.h"

namespace ff {

class ParticleEffect;

class CleaningFinale : public Component {
  public:
    static constexpr float kHappySeconds = 3.0f;  // the fish swim faster this long
    static constexpr float kHappySpeedFactor = 2.5f;
    static constexpr float kChoicePopSeconds = 0.35f;  // the buttons grow in

    std::vector<NodeRef> fishes;
    Ref<ParticleEffect> sparkles;
    NodeRef choice;  // holds the two buttons; hidden until the pop-up closes
    NodeRef popUp;   // the award pop-up

    static void describe(TypeInfo<CleaningFinale>& t);
    // Starts the celebration; the buttons follow when the pop-up has closed.
    void Celebrate();
    Routine HappyFish();
    Routine OfferChoice();

    void onCreate() override;

  private:
    bool popUpOpen() const { return popUp && popUp->activeInHierarchy(); }
};

}  // namespace ff
