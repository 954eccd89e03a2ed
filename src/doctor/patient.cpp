#include "doctor/patient.h"

namespace ff {

void Patient::describe(TypeInfo<Patient>& t) {
    t.field("injuries", &Patient::injuries)
        .field("tools", &Patient::tools)
        .expectsChild(kBodyChild);
}

void Patient::show() {
    node()->setActive(true);
    for (Node* injury : injuries)
        if (injury) injury->setActive(true);
    for (Node* tool : tools)
        if (tool) tool->setActive(true);
}

}  // namespace ff
