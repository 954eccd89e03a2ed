/*
 * Lets a fish button add its own kind of fish to the tank found in onStart, handing the template,
 * the tank and the kind's index to addFishToTank.
 */
#include "decoration/instantiate_fish_script.h"

#include "decoration/decoration_manager.h"
#include "decoration/shop_item.h"
#include "decoration/tank_contents.h"
#include "platform/scene/engine.h"

namespace ff {

void InstantiateFishScript::describe(TypeInfo<InstantiateFishScript>& t) {
    t.field("prefab", &InstantiateFishScript::prefab)
        .field("parent", &InstantiateFishScript::parent)
        .field("clone", &InstantiateFishScript::clone)
        .method("InstantiateFishPrefab", &InstantiateFishScript::InstantiateFishPrefab)
        .expectsNode(DecorationManager::kTankPath)
        .instantiates(&InstantiateFishScript::prefab);
}

void InstantiateFishScript::onStart() {
    parent = Engine::current().find(DecorationManager::kTankPath);
}

void InstantiateFishScript::InstantiateFishPrefab() {
    const ShopItem* item = node()->get<ShopItem>();
    // The index must match the catalog's order. The sibling position is used only without a
    // ShopItem and fits only if the buttons stand in that order.
    clone = addFishToTank(prefab, parent, item ? item->catalogIndex() : node()->siblingIndex());
}

}  // namespace ff
