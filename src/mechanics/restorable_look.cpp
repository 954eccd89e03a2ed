/*
 * Picks one look component on the item by kind priority, then switches its two holder nodes.
 */
#include "mechanics/restorable_look.h"

#include "platform/base/log.h"
#include "platform/scene/component.h"

namespace ff {
namespace {

const RestorableLook* firstOfKind(const Node& item, RestorableLook::Kind kind) {
    for (const RestorableLook* look : item.getAll<RestorableLook>())
        if (look->lookKind() == kind) return look;
    return nullptr;
}

void showHolder(const Node& item, Node* holder, bool visible) {
    if (!holder) {
        Log::warning(item.name() + ": a look holder is not set");
        return;
    }
    holder->setActive(visible);
}

}  // namespace

void restoreRestingLook(const Node& item) {
    for (auto kind : {RestorableLook::Kind::HoldOverTool, RestorableLook::Kind::TappingTool}) {
        const RestorableLook* look = firstOfKind(item, kind);
        if (!look) continue;
        RestorableLook::Holders h = look->lookHolders();
        // Only the first look of each kind is asked: if its flag is clear, the search goes on to
        // the next kind, not to a second look of the same kind.
        if (!h.swapItemGraphics) continue;
        showHolder(item, h.activeItemGraphicsHolder, false);
        showHolder(item, h.inactiveItemGraphicsHoler, true);
        // Stops here so that at most one look is restored.
        return;
    }
}

}  // namespace ff
