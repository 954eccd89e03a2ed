/*
 * Walks the node tree depth first and flattens it into one list of draw items, parents before
 * their children. Items are gathered in groups, one for each canvas that sorts on its own and one
 * for nodes outside such a canvas; the groups are then sorted and joined. Alpha, touch flags and
 * clip travel down the walk by value, so a branch cannot affect its siblings.
 */
#include "platform/draw_order.h"

#include <algorithm>
#include <memory>

#include "platform/canvas.h"
#include "platform/engine.h"
#include "platform/node.h"
#include "platform/scroll_view.h"
#include "platform/touch_receiver.h"
#include "platform/ui_group.h"

namespace ff {
namespace {

struct Group {
    int sortingOrder = 0;
    const Canvas* canvas = nullptr;
    std::vector<DrawItem> items;
};

class Collector {
  public:
    // Held by pointer because visit() keeps Group pointers across calls that grow this vector.
    std::vector<std::unique_ptr<Group>> groups;

    void visit(Node& n, Group* group, DrawItem inherited, const ScrollView* scroll) {
        if (!n.activeSelf()) return;
        DrawItem item = inherited;
        item.node = &n;
        // Looks at an ancestor's scroll view; one on this node itself is picked up below and
        // reaches only descendants.
        if (scroll && scroll->content == &n)
            item.clip = scroll->viewport ? scroll->viewport : scroll->node();
        for (const auto& c : n.components()) {
            if (auto* canvas = dynamic_cast<const Canvas*>(c.get())) {
                // Returning before the push hides the canvas node and its whole subtree.
                if (!canvas->enabled()) return;
                // A nested canvas without overrideSorting stays in the outer canvas's group.
                if (!group || group == world_ || canvas->overrideSorting)
                    group = open(canvas->sortingOrder, canvas);
            } else if (auto* g = dynamic_cast<const UIGroup*>(c.get())) {
                if (!g->enabled()) continue;
                // Multiplies down the tree: 0.5 under 0.5 gives 0.25. The two flags can be
                // switched off further down, but not on again.
                item.alpha *= g->alpha;
                item.interactable = item.interactable && g->interactable;
                item.receivesTouches = item.receivesTouches && g->blocksRaycasts;
            } else if (auto* r = dynamic_cast<const TouchReceiver*>(c.get())) {
                item.receivesTouches = item.receivesTouches && r->enabled();
            } else if (auto* sv = dynamic_cast<const ScrollView*>(c.get())) {
                scroll = sv;  // clips whether or not it scrolls
            }
        }
        if (!group) group = world();
        item.canvas = group->canvas;
        group->items.push_back(item);
        for (const auto& ch : n.children()) visit(*ch, group, item, scroll);
    }

  private:
    Group* open(int order, const Canvas* canvas) {
        groups.push_back(std::make_unique<Group>(Group{order, canvas, {}}));
        return groups.back().get();
    }
    Group* world() {
        if (!world_) world_ = open(0, nullptr);
        return world_;
    }
    Group* world_ = nullptr;
};

}  // namespace

std::vector<DrawItem> drawOrder(const Engine& engine) {
    Collector c;
    for (const auto& root : engine.roots()) c.visit(*root, nullptr, DrawItem{}, nullptr);
    // The sort is stable, so groups of equal order stay as the walk opened them: 0, 5, 0 becomes
    // first 0, second 0, 5.
    std::stable_sort(c.groups.begin(), c.groups.end(), [](const auto& a, const auto& b) {
        return a->sortingOrder < b->sortingOrder;
    });
    std::vector<DrawItem> out;
    for (const auto& g : c.groups) out.insert(out.end(), g->items.begin(), g->items.end());
    return out;
}

}  // namespace ff
