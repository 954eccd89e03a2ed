#pragma once
// A scroll bar: a handle moving along the bar's rectangle. `value` runs from
// 0 (left or bottom) to 1 (right or top); `size` is the handle's share of the
// bar. A scroll view that names it keeps both in step with its content, and
// dragging the handle scrolls that content (touch_system.h).
#include "platform/base/math.h"
#include "platform/scene/registry.h"

namespace ff {

class Scrollbar : public Component {
  public:
    NodeRef handle;  // a child whose anchors are moved along the bar
    bool vertical = false;
    float value = 0;  // 0..1
    float size = 1;   // 0..1
    bool interactable = true;

    static void describe(TypeInfo<Scrollbar>& t);

    void setValue(float v);
    void setSize(float s);
    bool dragging() const { return dragging_; }

    // The pointer, as world points; the touch system calls these.
    void beginDrag(Vec2 world);
    void dragTo(Vec2 world);
    void endDrag() { dragging_ = false; }

    void onEnable() override { placeHandle(); }
    void onDisable() override { endDrag(); }

  private:
    float along(Vec2 world) const;  // pointer position along the bar, local units
    void placeHandle();

    bool dragging_ = false;
    float dragStartValue_ = 0;
    float dragStartPointer_ = 0;
};

}  // namespace ff
