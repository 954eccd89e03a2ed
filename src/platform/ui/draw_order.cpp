#include "platform/ui/draw_order.h"

#include "platform/scene/engine.h"
#include "platform/scene/node.h"
#include "platform/ui/canvas.h"
#include "platform/ui/scroll_view.h"
#include "platform/ui/touch_receiver.h"
#include "platform/ui/ui_group.h"

namespace ff {
namespace {

// Appends the active nodes in tree order, each with the canvas whose group
// it sorts with (nullptr: the group outside every canvas).
void collect(Node& n, const Canvas* group, DrawItem inherited, const ScrollView* scroll,
             std::vector<DrawItem>& out) {
    if (!n.activeSelf()) return;
    DrawItem item = inherited;
    item.node = &n;
    if (scroll && scroll->content == &n && scroll->clipContent)
        item.clip = scroll->viewport ? scroll->viewport.get() : scroll->node();
    for (const auto& c : n.components()) {
        if (auto* canvas = dynamic_cast<const Canvas*>(c.get())) {
            if (!canvas->enabled()) return;
            if (!group || canvas->overrideSorting) group = canvas;
        } else if (auto* g = dynamic_cast<const UIGroup*>(c.get())) {
            if (!g->enabled()) continue;
            item.alpha *= g->alpha;
            item.interactable = item.interactable && g->interactable;
            item.receivesTouches = item.receivesTouches && g->blocksRaycasts;
        } else if (auto* r = dynamic_cast<const TouchReceiver*>(c.get())) {
            item.receivesTouches = item.receivesTouches && r->enabled();
        } else if (auto* sv = dynamic_cast<const ScrollView*>(c.get())) {
            scroll = sv;  // clips whether or not it scrolls
        }
    }
    item.canvas = group;
    out.push_back(item);
    for (const auto& ch : n.children()) collect(*ch, group, item, scroll, out);
}

int sortingOrder(const Canvas* group) {
    return group ? group->sortingOrder : 0;
}

// Whether the item opens its group: a group's canvas sits on its first node,
// and the group outside every canvas starts at its first node.
bool opensGroup(const DrawItem& item, bool& outsideSeen) {
    if (item.canvas) return item.canvas->node() == item.node;
    if (outsideSeen) return false;
    outsideSeen = true;
    return true;
}

}  // namespace

void drawOrder(const Engine& engine, std::vector<DrawItem>& out) {
    out.clear();
    for (const auto& root : engine.roots()) collect(*root, nullptr, DrawItem{}, nullptr, out);
    // Groups by sorting order, ties in the order they open: the sorted copy
    // goes behind the tree-ordered items, in the same storage, so a reused
    // vector needs no new memory. Groups are few: a scan per group is cheap.
    const std::size_t n = out.size();
    out.reserve(2 * n);
    int lastOrder = 0;
    std::size_t lastStart = 0;
    for (bool first = true;; first = false) {
        std::size_t next = n;
        bool outsideSeen = false;
        for (std::size_t i = 0; i < n; ++i) {
            if (!opensGroup(out[i], outsideSeen)) continue;
            const int order = sortingOrder(out[i].canvas);
            const bool after = first || order > lastOrder || (order == lastOrder && i > lastStart);
            if (after && (next == n || order < sortingOrder(out[next].canvas))) next = i;
        }
        if (next == n) break;
        const Canvas* group = out[next].canvas;
        for (std::size_t i = next; i < n; ++i)
            if (out[i].canvas == group) out.push_back(out[i]);
        lastOrder = sortingOrder(group);
        lastStart = next;
    }
    out.erase(out.begin(), out.begin() + static_cast<std::ptrdiff_t>(n));
}

std::vector<DrawItem> drawOrder(const Engine& engine) {
    std::vector<DrawItem> out;
    drawOrder(engine, out);
    return out;
}

}  // namespace ff
