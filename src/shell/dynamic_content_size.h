#pragma once
// Sizes a scrolling content panel to its children and lines them up along
// one axis, first child at the positive end.
#include "platform/scene/registry.h"

namespace ff {

class DynamicContentSize : public Component {
  public:
    bool isVertical = true;
    float itemSpacing = 10;  // canvas units before, between and after the items
    float itemSize = 0;      // computed from the first child

    static void describe(TypeInfo<DynamicContentSize>& t);

    void SetSizeAndChildern();
    Routine SetSizeAndChildernRoutine();
};

}  // namespace ff
