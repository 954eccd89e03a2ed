#pragma once
// One choice in a hold-over tool's pop-up panel (one of several plasters,
// say): tapping it gives the tool's target the chosen picture, lets the tool
// finish or work a while, closes the pop-up and, when that completes the
// patient's last treatment item, ends the patient.
#include "platform/scene/ref.h"
#include "platform/scene/registry.h"
#include "platform/ui/sprite.h"

namespace ff {

class PopupItem : public Component {
  public:
    NodeRef itemForThisPopup;  // the tool, with its HoldItemOverItem
    Sprite popupItemSprite;
    bool needsWaitTime = false;  // the tool works timeWait seconds and finishes by itself
    float timeWait = 0;
    NodeRef popup;  // closed after the choice

    static void describe(TypeInfo<PopupItem>& t);

    // Bound to the choice's button.
    void PopupItemClicked();
};

}  // namespace ff
