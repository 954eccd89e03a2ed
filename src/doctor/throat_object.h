#pragma once
// The throat: its gate child (kGateChild, with a box trigger area) takes part
// in contacts only while the object "BlacknessHolder" overlaps the throat.
#include "platform/scene/registry.h"

namespace ff {

class ThroatObject : public Component {
  public:
    static constexpr std::size_t kGateChild = 0;
    static void describe(TypeInfo<ThroatObject>& t) { t.expectsChild(kGateChild); }

    void onContactBegin(TriggerArea& other) override;
    void onContactEnd(TriggerArea& other) override;

  private:
    void setGate(const TriggerArea& other, bool on);
};

}  // namespace ff
