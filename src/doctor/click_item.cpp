/*
 * Keeps a tool locked until its mini-game is won. onStart switches off its drag and hold
 * components, and a touch before the win marks it as returning to its start.
 * SwapGraphicsWhenMiniGameIsCompleted then swaps the looks, switches those components on and
 * disables this one.
 */
#include "doctor/click_item.h"

#include <string>

#include "doctor/doctor_nodes.h"
#include "doctor/hold_item_over_item.h"
#include "mechanics/item_drag_script.h"
#include "platform/animation/animator.h"
#include "platform/base/log.h"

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
    // The two parts are handled separately, so a missing one is logged and the other still
    // switches.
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
    doctor_nodes::setActive(actualItemGraphics, false, name() + " real look");
}

void ClickItem::onTouchDown() {
    if (miniGameCompleted) return;
    setToolOn(false);
    if (ItemDragScript* d = get<ItemDragScript>()) {
        // Drops any hold this touch may already have begun and marks the tool as on its way back.
        d->isHoldingItem = false;
        d->returningToStartPosition = true;
    }
}

void ClickItem::SwapGraphicsWhenMiniGameIsCompleted() {
    miniGameCompleted = true;
    doctor_nodes::setActive(actualItemGraphics, true, name() + " real look");
    doctor_nodes::setActive(miniGameNotPlayedGraphics, false, name() + " not-played look");
    setToolOn(true);
    setEnabled(false);
    // Gives the tool the animator of the real look, which was switched on above.
    if (HoldItemOverItem* tool = get<HoldItemOverItem>())
        tool->anim = doctor_nodes::animatorOn(actualItemGraphics, name() + " real look");
}

}  // namespace ff
