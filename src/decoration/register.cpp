/*
 * Enters the decoration components in the registry under their names and adds the catalog check,
 * once per run, after asking the shell and mechanics to register theirs.
 */
#include "decoration/register.h"

#include "decoration/catalog_check.h"
#include "decoration/decoration_manager.h"
#include "decoration/decoration_tutorial.h"
#include "decoration/fish_drag_script.h"
#include "decoration/instantiate_fish_script.h"
#include "decoration/shop_item.h"
#include "mechanics/register.h"
#include "platform/check/asset_check.h"
#include "platform/scene/registry.h"
#include "shell/register.h"

namespace ff {

void registerDecorationTypes() {
    registerShellTypes();
    registerMechanicsTypes();
    static bool done = false;
    // This guard covers only the entries below; the two calls above it run each time.
    if (done) return;
    done = true;
    Registry& r = Registry::instance();
    r.add<DecorationManager>("DecorationManager");
    r.add<DecorationTutorial>("DecorationTutorial");
    r.add<FishDragScript>("FishDragScript");
    r.add<InstantiateFishScript>("InstantiateFishScript");
    r.add<ShopItem>("ShopItem");
    addContentCheck(checkCatalog);
}

}  // namespace ff
