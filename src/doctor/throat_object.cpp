/*
 * Both contact callbacks funnel into setGate, which ignores others by name and enables or disables
 * the trigger area on the throat's gate child, if present.
 */
#include "doctor/throat_object.h"

#include "platform/triggers/trigger_area.h"

namespace ff {

void ThroatObject::onContactBegin(TriggerArea& other) {
    setGate(other, true);
}

void ThroatObject::onContactEnd(TriggerArea& other) {
    setGate(other, false);
}

void ThroatObject::setGate(const TriggerArea& other, bool on) {
    if (other.name() != "BlacknessHolder") return;
    Node* gate = node()->child(kGateChild);
    if (!gate) return;
    if (auto* area = gate->get<TriggerArea>()) area->setEnabled(on);
}

}  // namespace ff
