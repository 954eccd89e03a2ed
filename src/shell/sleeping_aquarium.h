#pragma once
// The pop-up shown once the day's play time is up: its only button asks a
// grown-up through the gate, then play goes on for another stretch.
#include "platform/scene/registry.h"

namespace ff {

class SleepingAquarium : public Component {
  public:
    void WakeUp();

    static void describe(TypeInfo<SleepingAquarium>& t);
};

}  // namespace ff
