#pragma once
// A doctor-mode item the player picks up, drags under a top limit and lets
// go; let go, it glides home and there takes its resting size and look
// again.
#include "mechanics/drag_item.h"

namespace ff {

class ItemDragScript : public DragItem {
  public:
    // Fields besides the shared ones.
    static constexpr const char* kTopLimitPath = "Canvas/TopLimit";  // without the field
    NodeRef topLimitTransform;     // marker of the top limit; else kTopLimitPath
    Vec3 originalScale{1, 1, 1};   // local scale at creation
    Vec3 topLimit{0, 0, 0};        // world position of the marker, taken at the first run
    Vec3 targetPosition{0, 0, 0};  // drag target, world
    Vec3 screenPoint{0, 0, 0};     // drag target, screen pixels at the canvas depth

    static void describe(TypeInfo<ItemDragScript>& t);

    void onCreate() override;
    // Takes the top limit; without a marker it is the world origin's height.
    void onStart() override;

  protected:
    Vec3 dragTarget(Vec3 screenPoint) override;
    Vec3 releasedScale() const override { return originalScale; }
    void arrivedHome() override;
};

}  // namespace ff
