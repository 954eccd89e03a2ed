/*
 * Registers the button's fields so that scenes can set them.
 */
#include "platform/ui/button.h"

namespace ff {

void Button::describe(TypeInfo<Button>& t) {
    t.field("interactable", &Button::interactable).field("onClick", &Button::onClick);
}

}  // namespace ff
