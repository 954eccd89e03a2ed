/*
 * Makes the cleaning mode's components known to the registry, each under a string name equal to
 * its class name. One call also brings in the shell and mechanics types, so a caller need not
 * register those groups separately.
 */
#include "cleaning/register.h"

#include "cleaning/anim_events.h"
#include "cleaning/cleaning_finale.h"
#include "cleaning/cleaning_manager.h"
#include "cleaning/cleaning_tutorial.h"
#include "cleaning/decos_script.h"
#include "cleaning/fish_net_script.h"
#include "cleaning/shovel.h"
#include "cleaning/sponge_and_shower.h"
#include "cleaning/water_bucket.h"
#include "cleaning/water_level.h"
#include "mechanics/register.h"
#include "shell/register.h"

namespace ff {

void registerCleaningTypes() {
    // The two groups from outside this folder go in before the cleaning types.
    registerShellTypes();
    registerMechanicsTypes();
    Registry::instance().add<AnimEvents>("AnimEvents");
    Registry::instance().add<CleaningFinale>("CleaningFinale");
    Registry::instance().add<CleaningManager>("CleaningManager");
    Registry::instance().add<CleaningTutorial>("CleaningTutorial");
    Registry::instance().add<Shovel>("Shovel");
    Registry::instance().add<WaterBucket>("WaterBucket");
    Registry::instance().add<FishNetScript>("FishNetScript");
    Registry::instance().add<DecosScript>("DecosScript");
    Registry::instance().add<SpongeAndShower>("SpongeAndShower");
    Registry::instance().add<WaterLevel>("WaterLevel");
}

}  // namespace ff
