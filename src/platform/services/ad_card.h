#pragma once
// On the local advertising service's card: its close control, live from
// the first second.
#include "platform/scene/registry.h"

namespace ff {

class AdCard : public Component {
  public:
    void Close();
    static void describe(TypeInfo<AdCard>& t);
};

}  // namespace ff
