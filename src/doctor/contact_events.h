#pragma once
// Calls the scene's bindings when the node's trigger area begins to touch an
// object of a given name: a found germ ends the throat game, for instance.
#include <string>

#include "platform/scene/click_binding.h"
#include "platform/scene/registry.h"

namespace ff {

class ContactEvents : public Component {
  public:
    std::string otherName;  // the object whose touch counts
    UIEvent onContact;

    static void describe(TypeInfo<ContactEvents>& t);

    void onContactBegin(TriggerArea& other) override;
};

}  // namespace ff
