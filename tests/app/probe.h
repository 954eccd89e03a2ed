#pragma once
// A component for the app tests that writes its pause notifications to the log.
#include "platform/scene/registry.h"

namespace ff::test {

class PauseProbe : public Component {
  public:
    static void describe(TypeInfo<PauseProbe>&) {}
    void onPause(bool paused) override;
};

// Registers PauseProbe (idempotent).
void registerProbe();

}  // namespace ff::test
