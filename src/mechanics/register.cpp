/*
 * Adds the core types first, then the mechanics' own; both draggable kinds are registered with
 * DragItem as their base, which ties them to the fields and method it describes.
 */
#include "mechanics/register.h"

#include "core/register.h"
#include "mechanics/decoration_script.h"
#include "mechanics/drag_item.h"
#include "mechanics/item_drag_script.h"
#include "mechanics/object_movement_script.h"
#include "platform/scene/registry.h"

namespace ff {

void registerMechanicsTypes() {
    registerCoreTypes();
    Registry& r = Registry::instance();
    r.add<DragItem>("DragItem");  // lends its fields; not a component of its own
    r.add<DecorationScript, DragItem>("DecorationScript");
    r.add<ItemDragScript, DragItem>("ItemDragScript");
    r.add<ObjectMovementScript>("ObjectMovementScript");
}

}  // namespace ff
