#include "cleaning/register.h"

#include "cleaning/anim_events.h"
#include "cleaning/cleaning_manager.h"
#include "cleaning/cleaning_tutorial.h"
#include "mechanics/register.h"
#include "shell/register.h"

namespace ff {

void registerCleaningTypes() {
    registerShellTypes();
    registerMechanicsTypes();
    Registry::instance().add<AnimEvents>("AnimEvents");
    Registry::instance().add<CleaningManager>("CleaningManager");
    Registry::instance().add<CleaningTutorial>("CleaningTutorial");
}

}  // namespace ff
