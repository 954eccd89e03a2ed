#include "shell/sleeping_aquarium.h"

#include "shell/menu_manager.h"
#include "shell/parental_gate.h"
#include "shell/play_time.h"

namespace ff {

void SleepingAquarium::describe(TypeInfo<SleepingAquarium>& t) {
    t.method("WakeUp", &SleepingAquarium::WakeUp);
}

void SleepingAquarium::WakeUp() {
    ParentalGate::ask([this] {
        if (PlayTime* time = PlayTime::instance()) time->wakeUp();
        if (MenuManager* menu = MenuManager::ofScene()) menu->ClosePopUpMenu(node());
    });
}

}  // namespace ff
