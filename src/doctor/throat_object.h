#pragma once
// The throat: its gate child (child 0, with a box trigger area) takes part
// in contacts only while the object "BlacknessHolder" overlaps the throat.
#include "platform/registry.h"

namespace ff {

class ThroatObject : public Component {
  public:
    static void describe(TypeInfo<ThroatObject>&) {}

    void onContactBegin(TriggerArea& other) override;
    void onContactEnd(TriggerArea& other) override;

  private:
    void setGate(const TriggerArea& other, bool on);
};

}  // namespace ff
