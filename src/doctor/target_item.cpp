/*
 * Registers a target spot's image reference with the type description, nothing more.
 */
#include "doctor/target_item.h"

#include "platform/ui/image.h"

namespace ff {

void TargetItem::describe(TypeInfo<TargetItem>& t) {
    t.field("imageHolderForAnimatedSprite", &TargetItem::imageHolderForAnimatedSprite);
}

}  // namespace ff
