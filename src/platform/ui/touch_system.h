#pragma once
// Touch delivery, frame step 4.
//
// A press lands on the topmost node under the pointer, in drawing order
// (draw_order.h), that takes touches: an enabled trigger area containing the
// point, or, over the node's rectangle, an enabled image that is a raycast
// target, button, touch receiver, scroll view or scroll bar. Nodes below a UI
// group that lets touches through, below a switched-off touch receiver, or
// in scroll view content outside its viewport, are passed over.
//
// The press is for that node, or, when it lies inside a button or a touch
// receiver, for the nearest such node (an icon on a button presses the
// button; a picture on a tool reaches the tool's receiver). If an enclosing
// UI group is not interactable, or that node's button is not, the press
// stops there and nobody gets it. Otherwise every enabled component of the
// node gets onTouchDown.
//
// The release goes to the node that got the press (onTouchUp), wherever the
// pointer is then, unless that node went inactive meanwhile. A button clicks
// when released over itself (the touch there is again for the button) and it
// is still interactable.
//
// A press inside a scroll view that moves more than kDragThreshold becomes a
// drag of its nearest enclosing scroll view and clicks nothing; a press on a
// scroll bar drags the bar at once.
#include <vector>

#include "platform/base/math.h"
#include "platform/scene/engine.h"
#include "platform/scene/ref.h"
#include "platform/ui/draw_order.h"

namespace ff {

class Node;
class ScrollView;
class Scrollbar;

// The same rules for those who press without a pointer (focus_system.h):
// whether a drawn node takes touches somewhere over it and is not shut off;
// the node a press on `node` is for; the node a press at a screen point
// would be for, nullptr when nobody would take it.
bool takesTouches(const DrawItem& item);
Node* pressTargetOf(Node& node);
Node* touchTargetAt(const std::vector<DrawItem>& items, Vec2 screen);

class TouchSystem : public EngineSystem {
  public:
    // Canvas units the pointer travels before a press becomes a scroll:
    // enough for a child's unsteady finger still to tap.
    static constexpr float kDragThreshold = 20;

    void touch(Engine& engine) override;
    void nodeDeactivated(Engine& engine, Node& node) override;

    // The node holding the current press, nullptr when none.
    Node* pressedNode() const { return press_.node; }

  private:
    struct Press {
        bool active = false;
        NodeRef node;  // got onTouchDown
        Ref<ScrollView> scroll;
        Ref<Scrollbar> scrollbar;
        Vec2 start{0, 0};  // screen pixels
        bool scrolling = false;
    };

    void begin(Engine& engine, Vec2 screen);
    void move(Vec2 screen);
    void end(Engine& engine, Vec2 screen);

    Press press_;
};

}  // namespace ff
