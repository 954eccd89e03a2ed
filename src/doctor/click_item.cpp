#include "doctor/click_item.h"

#include <string>

#include "doctor/hold_item_nodes.h"
#include "doctor/hold_item_over_item.h"
#include "mechanics/item_drag_script.h"
#include "platform/log.h"

namespace ff {

void ClickItem::describe(TypeInfo<ClickItem>& t) {
    t.field("actualItemGraphics", &ClickItem::actualItemGraphics)
        .field("miniGameNotPlayedGraphics", &ClickItem::miniGameNotPlayedGraphics)
        .field("miniGameCompleted", &ClickItem::miniGameCompleted)
        .field("miniGamePanel", &ClickItem::miniGamePanel)
        .method("SwapGraphicsWhenMiniGameIsCompleted",
                &ClickItem::SwapGraphicsWhenMiniGameIsCompleted);
}

void ClickItem::setToolOn(bool on) {
    if (ItemDragScript* d = get<ItemDragScript>())
        d->setEnabled(on);
    else
        Log::warning(name() + ": no ItemDragScript");
    if (HoldItemOverItem* tool = get<HoldItemOverItem>())
        tool->setEnabled(on);
    else
        Log::warning(name() + ": no HoldItemOverItem");
}

void ClickItem::onStart() {
    setToolOn(false);
    hold_item::setActive(actualItemGraphics, false, name() + " real look");
}

void ClickItem::onTouchDown() {
    if (miniGameCompleted) return;
    setToolOn(false);
    if (ItemDragScript* d = get<ItemDragScript>()) {
        d->isHoldingItem = false;
        d->returningToStartPosition = true;
    }
}

void ClickItem::SwapGraphicsWhenMiniGameIsCompleted() {
    miniGameCompleted = true;
    hold_item::setActive(actualItemGraphics, true, name() + " real look");
    hold_item::setActive(miniGameNotPlayedGraphics, false, name() + " not-played look");
    setToolOn(true);
    setEnabled(false);
    if (HoldItemOverItem* tool = get<HoldItemOverItem>())
        tool->anim = hold_item::animatorOn(actualItemGraphics, name() + " real look");
}

}  // namespace ff
