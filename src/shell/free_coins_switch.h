#pragma once
// On the free-coins button of a scene: the button shows only while the
// parents leave the free-coins card on.
#include "platform/scene/registry.h"

namespace ff {

class FreeCoinsSwitch : public Component {
  public:
    // Shows or hides every switched button of the loaded scene at once.
    static void applyToScene();

    static void describe(TypeInfo<FreeCoinsSwitch>& t);
    void onCreate() override;
};

}  // namespace ff
