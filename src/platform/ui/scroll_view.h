#pragma once
// A scroll view: the player drags its content inside the viewport; on
// release the content coasts with a velocity that decays, and content
// dragged or coasting past an end is pulled back elastically.
//
// Positions and velocities are in the units of the content's parent (canvas
// units in an unscaled canvas). The touch system (touch_system.h) drives the
// drag at step 4; coasting and the pull back happen in onFrame (step 5), in
// unscaled time so a paused game still scrolls. Switched off, it neither
// drags nor moves.
#include "platform/base/math.h"
#include "platform/scene/registry.h"
#include "platform/ui/ui_rect.h"

namespace ff {

class Scrollbar;

class ScrollView : public Component {
  public:
    static constexpr float kMinSpeed = 1;  // units per second; slower stops

    NodeRef content;
    NodeRef viewport;  // nullptr: this node's own rectangle
    // Content outside the viewport is hidden and takes no touches; a
    // carousel that shows its neighbours beside the centred one turns it off.
    bool clipContent = true;
    bool horizontal = true;
    bool vertical = true;
    bool inertia = true;
    float decelerationRate = 0.135f;  // share of the velocity left after one second
    float elasticity = 0.1f;          // seconds to settle back inside the ends
    Ref<Scrollbar> horizontalScrollbar;
    Ref<Scrollbar> verticalScrollbar;
    // The mouse wheel and the arrow and page keys scroll it too, a line at a
    // time (for a page of text; off for the play modes' lists).
    bool wheelAndKeys = false;
    static constexpr float kLineUnits = 60;

    static void describe(TypeInfo<ScrollView>& t);

    Vec2 velocity() const { return velocity_; }
    void setVelocity(Vec2 v) { velocity_ = v; }
    // 0..1 per axis: 0 shows the content's left / bottom end, 1 its right /
    // top end; 0 when the content fits inside the viewport.
    Vec2 normalizedPosition() const;
    void setNormalizedPosition(int axis, float value);
    bool dragging() const { return dragging_; }

    // The pointer, as world points; the touch system calls these.
    void beginDrag(Vec2 world);
    void dragTo(Vec2 world);
    void endDrag() { dragging_ = false; }

    void onFrame() override;
    void onDisable() override;

  private:
    bool moves(int axis) const { return axis == 0 ? horizontal : vertical; }
    Node* viewportNode() const { return viewport ? viewport.get() : node(); }
    bool measure(Bounds& view, Bounds& contentBounds) const;  // false without a usable content
    // How far the content, moved by `delta`, must go back to be within its ends.
    Vec2 offsetToFit(Vec2 delta) const;
    void syncScrollbars();

    Vec2 velocity_{0, 0};
    bool dragging_ = false;
    Vec2 pointerStart_{0, 0};
    Vec2 contentStart_{0, 0};
    Vec2 prevPosition_{0, 0};
};

}  // namespace ff
