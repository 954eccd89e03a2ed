/*
 * Registers the group's opacity and its two touch switches as named fields.
 */
#include "platform/ui/ui_group.h"

namespace ff {

void UIGroup::describe(TypeInfo<UIGroup>& t) {
    t.field("alpha", &UIGroup::alpha)
        .field("interactable", &UIGroup::interactable)
        .field("blocksRaycasts", &UIGroup::blocksRaycasts);
}

}  // namespace ff
