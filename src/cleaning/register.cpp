#include "cleaning/register.h"

#include "cleaning/anim_events.h"
#include "shell/register.h"

namespace ff {

void registerCleaningTypes() {
    registerShellTypes();
    Registry::instance().add<AnimEvents>("AnimEvents");
}

}  // namespace ff
