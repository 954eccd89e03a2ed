#include "platform/ui/focus_targets.h"

#include <algorithm>
#include <cmath>

#include "platform/base/screen.h"
#include "platform/scene/engine.h"
#include "platform/scene/node.h"
#include "platform/scene/screen_point.h"
#include "platform/triggers/trigger_area.h"
#include "platform/ui/button.h"
#include "platform/ui/scroll_view.h"
#include "platform/ui/scrollbar.h"
#include "platform/ui/touch_receiver.h"
#include "platform/ui/touch_system.h"
#include "platform/ui/ui_rect.h"

namespace ff {
namespace {

// Below this the node is faded out: a child cannot see it.
constexpr float kVisibleAlpha = 0.05f;
// Screen pixels of a 1080-high screen within which centres count as one row.
constexpr float kRowHeight = 90;
// The box round a node without a rectangle (a trigger area in the world).
constexpr float kDefaultSize = 180;

float pixelsPerUnit() {
    return static_cast<float>(Screen::height()) / Screen::kCanvasHeight;
}

Vec2 screenSize(const Node& n) {
    if (!n.hasRect()) return Vec2(kDefaultSize) * pixelsPerUnit();
    Bounds b = rectBounds(n, n.worldMatrix());
    Vec3 lo = Camera::worldToScreen({b.min.x, b.min.y, 0});
    Vec3 hi = Camera::worldToScreen({b.max.x, b.max.y, 0});
    return {std::abs(hi.x - lo.x), std::abs(hi.y - lo.y)};
}

bool onScreen(Vec2 p) {
    return p.x >= 0 && p.y >= 0 && p.x <= static_cast<float>(Screen::width()) &&
           p.y <= static_cast<float>(Screen::height());
}

// A press on it does something: a button, a touch receiver, a scroll view
// or bar, or a game component that says it takes presses.
bool pressable(const Node& n) {
    for (const auto& c : n.components()) {
        if (!c->enabled()) continue;
        const Component* p = c.get();
        if (dynamic_cast<const Button*>(p) || dynamic_cast<const TouchReceiver*>(p) ||
            dynamic_cast<const ScrollView*>(p) || dynamic_cast<const Scrollbar*>(p) ||
            p->takesPresses())
            return true;
    }
    return false;
}

bool hasTriggerArea(const Node& n) {
    for (const auto& c : n.components())
        if (c->enabled() && dynamic_cast<const TriggerArea*>(c.get())) return true;
    return false;
}

// A trigger area inside the carried item that nothing on the item's side
// hears (no component beside it, no body named): not a working part that
// moves with the item but a place it works on, like the threads on the
// sewing board under the needle that the board steers.
bool placeInside(const Node& n) {
    const TriggerArea* area = nullptr;
    for (const auto& c : n.components()) {
        area = dynamic_cast<const TriggerArea*>(c.get());
        if (!area) return false;
    }
    return area && area->enabled() && !area->body;
}

// Index just past the last drawn node that takes touches all over the
// screen (a pop-up's or a panel's cover), but the carried item: what lies
// under it, and the cover itself, are out of reach. 0 when there is none.
std::size_t coverIndex(const std::vector<DrawItem>& items, const Node* carried) {
    for (std::size_t i = items.size(); i-- > 0;) {
        const Node& n = *items[i].node;
        if (!n.hasRect() || n.isDescendantOf(carried) || !takesTouches(items[i])) continue;
        const Vec2 size = screenSize(n);
        if (size.x >= static_cast<float>(Screen::width()) &&
            size.y >= static_cast<float>(Screen::height()))
            return i + 1;
    }
    return 0;
}

}  // namespace

std::vector<FocusTarget> focusTargets(const Engine& engine, const Node* carried) {
    const std::vector<DrawItem> items = drawOrder(engine);
    std::vector<FocusTarget> out;
    auto known = [&out](const Node* n) {
        return std::any_of(out.begin(), out.end(), [n](const auto& t) { return t.node == n; });
    };
    // Only a carried item needs this: a press is checked point by point.
    const std::size_t first = carried ? coverIndex(items, carried) : 0;
    for (std::size_t i = first; i < items.size(); ++i) {
        const DrawItem& item = items[i];
        if (item.alpha < kVisibleAlpha) continue;
        Node* node = nullptr;
        if (carried && item.node != carried && item.node->isDescendantOf(carried)) {
            if (!placeInside(*item.node)) continue;
            node = item.node;
        } else if (carried) {
            // A carried item acts on trigger areas, and on what takes
            // touches but buttons, which a carried item never clicks.
            if (hasTriggerArea(*item.node))
                node = item.node;
            else if (takesTouches(item))
                node = pressTargetOf(*item.node);
            if (!node || node->isDescendantOf(carried) || known(node) || node->get<Button>())
                continue;
        } else {
            if (!takesTouches(item)) continue;
            node = pressTargetOf(*item.node);
            if (known(node) || !pressable(*node)) continue;
        }
        const Vec2 point = screenPointOf(*node);
        if (!onScreen(point)) continue;
        // Under another node (a pop-up's cover, a panel): not reachable now.
        if (!carried && touchTargetAt(items, point) != node) continue;
        out.push_back({node, point, screenSize(*node)});
    }
    if (!carried) readingOrder(out);
    return out;
}

void readingOrder(std::vector<FocusTarget>& targets) {
    const float row = kRowHeight * pixelsPerUnit();
    std::stable_sort(targets.begin(), targets.end(),
                     [](const auto& a, const auto& b) { return a.point.y > b.point.y; });
    for (auto first = targets.begin(); first != targets.end();) {
        const float top = first->point.y;
        auto end = std::find_if(first, targets.end(),
                                [&](const auto& t) { return t.point.y < top - row; });
        std::stable_sort(first, end,
                         [](const auto& a, const auto& b) { return a.point.x < b.point.x; });
        first = end;
    }
}

std::optional<std::size_t> nextInDirection(const std::vector<FocusTarget>& targets, Vec2 from,
                                           Vec2 direction) {
    std::optional<std::size_t> best;
    float bestScore = 0;
    for (std::size_t i = 0; i < targets.size(); ++i) {
        const Vec2 v = targets[i].point - from;
        const float ahead = glm::dot(v, direction);
        const float aside = std::abs(v.x * direction.y - v.y * direction.x);
        // Only what lies within 60 degrees of the way the arrow points.
        if (ahead <= 1 || aside > ahead * 1.8f) continue;
        // Nearer ahead wins; off to the side counts double.
        const float score = ahead + 2 * aside;
        if (!best || score < bestScore) {
            best = i;
            bestScore = score;
        }
    }
    return best;
}

std::optional<std::size_t> nearest(const std::vector<FocusTarget>& targets, Vec2 point) {
    std::optional<std::size_t> best;
    float bestDistance = 0;
    for (std::size_t i = 0; i < targets.size(); ++i) {
        const float d = glm::length(targets[i].point - point);
        if (!best || d < bestDistance) {
            best = i;
            bestDistance = d;
        }
    }
    return best;
}

}  // namespace ff
