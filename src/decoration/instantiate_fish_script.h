#pragma once
// On a fish button: adds a fish of this button's kind, the catalog entry
// its ShopItem names (which also sets `prefab`); without one, the button's
// position among its siblings.
#include <string>

#include "platform/scene/component.h"
#include "platform/scene/registry.h"

namespace ff {

class InstantiateFishScript : public Component {
  public:
    // Fields, in declaration order.
    std::string prefab;  // the fish template this button adds
    NodeRef parent;      // the tank; looked up at the first run
    NodeRef clone;       // the fish made last

    static void describe(TypeInfo<InstantiateFishScript>& t);

    void onStart() override;
    // Adds one fish (see addFishToTank), counted in this button's slot.
    void InstantiateFishPrefab();
};

}  // namespace ff
