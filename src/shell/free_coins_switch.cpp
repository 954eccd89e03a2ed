/*
 * Matches nodes carrying this component to the parents' setting: onCreate hides a button when the
 * card is off, and applyToScene updates a scene that is already loaded.
 */
#include "shell/free_coins_switch.h"

#include <vector>

#include "platform/scene/engine.h"
#include "shell/parents_corner.h"

namespace ff {

void FreeCoinsSwitch::describe(TypeInfo<FreeCoinsSwitch>&) {}

void FreeCoinsSwitch::onCreate() {
    if (!ParentsCorner::freeCoinsCardOn()) node()->setActive(false);
}

void FreeCoinsSwitch::applyToScene() {
    const bool on = ParentsCorner::freeCoinsCardOn();
    // Inactive nodes are walked too, so a hidden button can come back.
    std::vector<Node*> stack;
    for (const auto& root : Engine::current().roots()) stack.push_back(root.get());
    while (!stack.empty()) {
        Node* n = stack.back();
        stack.pop_back();
        if (n->get<FreeCoinsSwitch>()) n->setActive(on);
        for (const auto& child : n->children()) stack.push_back(child.get());
    }
}

}  // namespace ff
