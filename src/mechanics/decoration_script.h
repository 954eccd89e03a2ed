#pragma once
// A lighter draggable item: no top limit and no look to restore; let go, a
// grabbed-scaled item takes scale (1, 1, 1).
#include "mechanics/drag_item.h"

namespace ff {

class DecorationScript : public DragItem {
  public:
    static void describe(TypeInfo<DecorationScript>&) {}

  protected:
    Vec3 releasedScale() const override { return {1, 1, 1}; }
};

}  // namespace ff
