#pragma once
// A decoration of the cleaning tank. So far only the state it shares with
// the rest of the mode; its dragging in and out is still to come.
#include "platform/component.h"

namespace ff {

class DecosScript : public Component {
  public:
    // True while the decorations still have to come out of the tank: every
    // decoration sets it when created, the last one into the bucket clears it.
    static inline bool decosOut = false;
};

}  // namespace ff
