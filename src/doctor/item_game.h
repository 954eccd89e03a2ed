#pragma once
// Sits on a mini-game: winning it counts as one finished treatment item
// when it is part of the patient's treatment, and cheers the patient up.
#include "platform/scene/registry.h"

namespace ff {

class ItemGame : public Component {
  public:
    bool partOfPhase = false;

    static void describe(TypeInfo<ItemGame>& t);

    // Called by the mini-game when it is won.
    void GameFinished();

  private:
    bool counted_ = false;  // this game has added itself to itemsUsedCounter
};

}  // namespace ff
