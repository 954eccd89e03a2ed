/*
 * Invokes onContact each time contact begins with an area whose name equals otherName exactly;
 * other areas are ignored.
 */
#include "doctor/contact_events.h"

#include "platform/triggers/trigger_area.h"

namespace ff {

void ContactEvents::describe(TypeInfo<ContactEvents>& t) {
    t.field("otherName", &ContactEvents::otherName).field("onContact", &ContactEvents::onContact);
}

void ContactEvents::onContactBegin(TriggerArea& other) {
    if (other.name() == otherName) onContact.invoke();
}

}  // namespace ff
