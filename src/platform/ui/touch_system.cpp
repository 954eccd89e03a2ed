/*
 * Turns one pointer into touch hooks, button clicks and drags. touch reads the input state and
 * calls begin, move or end, which share press_, the record of what the current press holds. begin
 * fills it from a hit test in reverse draw order, move feeds a scrollbar or, past the drag
 * threshold, a scroll view, and end empties it before release handlers run. nodeDeactivated takes
 * nodes out of it midway. The free functions offer the same hit rules without using press_.
 */
#include "platform/ui/touch_system.h"

#include <vector>

#include "platform/base/screen.h"
#include "platform/scene/node.h"
#include "platform/triggers/trigger_area.h"
#include "platform/ui/button.h"
#include "platform/ui/draw_order.h"
#include "platform/ui/image.h"
#include "platform/ui/scroll_view.h"
#include "platform/ui/scrollbar.h"
#include "platform/ui/touch_receiver.h"
#include "platform/ui/ui_rect.h"

namespace ff {
namespace {

struct Hit {
    Node* node = nullptr;    // the topmost node taking the touch
    Node* target = nullptr;  // the node the press is for
    bool accepted = false;   // false: swallowed by a non-interactable group or button
};

Vec2 toWorld(Vec2 screen) {
    Vec3 w = Camera::screenToWorld({screen.x, screen.y, Screen::kCanvasDepth});
    return {w.x, w.y};
}

// `world` nullptr: anywhere over the node.
bool takesTouchAt(const Node& n, const Vec2* world) {
    for (const auto& c : n.components()) {
        if (!c->enabled()) continue;
        if (auto* area = dynamic_cast<const TriggerArea*>(c.get())) {
            if (!world || area->containsWorldPoint(*world)) return true;
        } else if (auto* image = dynamic_cast<const Image*>(c.get())) {
            if (image->raycastTarget && (!world || rectContains(n, *world))) return true;
        } else if (dynamic_cast<const Button*>(c.get()) ||
                   dynamic_cast<const TouchReceiver*>(c.get()) ||
                   dynamic_cast<const ScrollView*>(c.get()) ||
                   dynamic_cast<const Scrollbar*>(c.get())) {
            if (!world || rectContains(n, *world)) return true;
        }
    }
    return false;
}

template <class T>
T* enabledOn(const Node& n) {
    for (const auto& c : n.components())
        if (auto* t = dynamic_cast<T*>(c.get()); t && t->enabled()) return t;
    return nullptr;
}

// A press on a picture inside a button or touch receiver is for that node.
Node* pressTarget(Node* hit) {
    // Starts with the hit node itself; with no such node up the tree, the press stays with the one
    // that was hit.
    for (Node* n = hit; n; n = n->parent())
        if (enabledOn<Button>(*n) || enabledOn<TouchReceiver>(*n)) return n;
    return hit;
}

Hit topmost(const std::vector<DrawItem>& items, Vec2 world) {
    // Items drawn later lie on top, so the walk goes backwards and the first taker ends it.
    for (auto it = items.rbegin(); it != items.rend(); ++it) {
        if (!it->receivesTouches || (it->clip && !rectContains(*it->clip, world))) continue;
        if (!takesTouchAt(*it->node, &world)) continue;
        Node* target = pressTarget(it->node);
        Button* b = enabledOn<Button>(*target);
        // Returned even when not accepted, so a disabled button shields what lies beneath it.
        return {it->node, target, it->interactable && !(b && !b->interactable)};
    }
    return {};
}

Hit topmost(const Engine& engine, Vec2 screen) {
    return topmost(drawOrder(engine), toWorld(screen));
}

template <class T>
T* nearestEnabled(Node* n) {
    for (; n; n = n->parent())
        if (T* t = enabledOn<T>(*n)) return t;
    return nullptr;
}

void deliver(Node& n, void (Component::*hook)()) {
    // Index loop: a handler may add components.
    for (std::size_t i = 0; i < n.components().size(); ++i) {
        // Checked before each hook, since the one before may have switched the node off.
        if (!n.activeInHierarchy()) return;
        Component* c = n.components()[i].get();
        if (c->enabled()) (c->*hook)();
    }
}

float canvasUnits(float pixels) {
    // Scaled by screen height, so the drag threshold covers the same share of that height at every
    // resolution.
    return pixels * Screen::kCanvasHeight / static_cast<float>(Screen::height());
}

}  // namespace

bool takesTouches(const DrawItem& item) {
    return item.receivesTouches && item.interactable && takesTouchAt(*item.node, nullptr);
}

Node* pressTargetOf(Node& node) {
    return pressTarget(&node);
}

Node* touchTargetAt(const std::vector<DrawItem>& items, Vec2 screen) {
    Hit hit = topmost(items, toWorld(screen));
    return hit.accepted ? hit.target : nullptr;
}

void TouchSystem::touch(Engine& engine) {
    const InputState& in = engine.input();
    if (in.wentDown)
        begin(engine, in.pointer);
    else if (in.held)
        move(in.pointer);
    // Not part of the chain above: a press that starts and ends between two calls still gets begin
    // and then end.
    if (in.wentUp) end(engine, in.pointer);
}

void TouchSystem::begin(Engine& engine, Vec2 screen) {
    press_ = {};
    Hit hit = topmost(engine, screen);
    if (!hit.node) return;
    press_.active = true;
    press_.start = screen;
    // Kept before the acceptance check, so a list still scrolls when the finger lands on a
    // disabled button in it.
    press_.scroll = nearestEnabled<ScrollView>(hit.node);
    if (Scrollbar* bar = nearestEnabled<Scrollbar>(hit.node);
        bar && bar->interactable && hit.accepted) {
        press_.scrollbar = bar;
        bar->beginDrag(toWorld(screen));
    }
    if (!hit.accepted) return;
    // Set before the hook runs, so that nodeDeactivated can clear it if the hook switches the node
    // off.
    press_.node = hit.target;
    deliver(*hit.target, &Component::onTouchDown);
}

void TouchSystem::move(Vec2 screen) {
    if (!press_.active) return;
    if (press_.scrollbar) {
        press_.scrollbar->dragTo(toWorld(screen));
        return;
    }
    ScrollView* scroll = press_.scroll;
    if (!scroll) return;
    if (!scroll->isActiveAndEnabled()) {
        press_.scroll = nullptr;
        return;
    }
    // Once past the threshold it stays a scroll, even if the finger returns to where it began.
    if (!press_.scrolling && canvasUnits(glm::length(screen - press_.start)) > kDragThreshold) {
        press_.scrolling = true;
        // From where the finger went down, so the content keeps under it.
        scroll->beginDrag(toWorld(press_.start));
    }
    if (press_.scrolling) scroll->dragTo(toWorld(screen));
}

void TouchSystem::end(Engine& engine, Vec2 screen) {
    if (!press_.active) return;
    Press press = press_;
    // Emptied first, working on from the copy, so the handlers run below find no press in
    // progress.
    press_ = {};
    if (press.scrolling && press.scroll) press.scroll->endDrag();
    if (press.scrollbar) press.scrollbar->endDrag();
    if (!press.node) return;

    Button* button = nullptr;
    if (!press.scrolling) {
        // Tested before onTouchUp, whose handlers may move or hide things. Targets are compared,
        // not hit nodes, so pressing one picture in a button and releasing on another still
        // clicks.
        Hit hit = topmost(engine, screen);
        if (hit.target == press.node && hit.accepted) button = enabledOn<Button>(*press.node);
    }
    deliver(*press.node, &Component::onTouchUp);
    // The release handlers may have switched the button off.
    if (button && button->isActiveAndEnabled() && button->interactable) button->press();
}

void TouchSystem::nodeDeactivated(Engine&, Node& node) {
    auto within = [&node](const Component* c) { return c && c->node()->isDescendantOf(&node); };
    // The press stays active without its node, so the release still ends a remaining drag but
    // sends no onTouchUp.
    if (press_.node && press_.node->isDescendantOf(&node)) press_.node = nullptr;
    if (within(press_.scroll)) {
        press_.scroll->endDrag();
        press_.scroll = nullptr;  // still a scroll: the release clicks nothing
    }
    if (within(press_.scrollbar)) {
        press_.scrollbar->endDrag();
        press_.scrollbar = nullptr;
    }
}

}  // namespace ff
