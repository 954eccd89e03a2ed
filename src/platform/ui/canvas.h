#pragma once
// A user-interface canvas. Canvases are drawn (and touched) by sorting order,
// lowest first, then in tree order (draw_order.h). A canvas inside another
// sorts with its enclosing canvas unless it overrides the sorting.
//
// A root canvas (one not inside another) places its node, when created, so
// that its 1920 x 1080 rectangle covers the camera's view on the plane 100
// units in front of the camera: its children are laid out in canvas units.
#include "platform/scene/registry.h"

namespace ff {

class Canvas : public Component {
  public:
    bool overrideSorting = false;  // only for canvases inside another
    int sortingOrder = 0;

    static void describe(TypeInfo<Canvas>& t);

    // No enclosing canvas, or its own sorting order counts.
    bool sortsItself() const;
    bool isRoot() const;

    void onCreate() override;
};

}  // namespace ff
