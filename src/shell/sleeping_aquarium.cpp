/*
 * Looks up the live PlayTime only once a grown-up has passed the gate, and does nothing if there
 * is none then.
 */
#include "shell/sleeping_aquarium.h"

#include "shell/play_time.h"

namespace ff {

void SleepingAquarium::describe(TypeInfo<SleepingAquarium>& t) {
    t.method("WakeUp", &SleepingAquarium::WakeUp);
}

void SleepingAquarium::WakeUp() {
    GentleStop::askGrownUp(node(), [] {
        if (PlayTime* time = PlayTime::instance()) time->wakeUp();
    });
}

}  // namespace ff
