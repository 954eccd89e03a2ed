#pragma once
// Groups a user-interface subtree: its opacity multiplies everything drawn
// below it, and it can keep the subtree from taking touches. A switched-off
// group has no effect.
#include "platform/scene/registry.h"

namespace ff {

class UIGroup : public Component {
  public:
    float alpha = 1;             // 0..1, applied to the whole subtree
    bool interactable = true;    // false: presses on the subtree are swallowed
    bool blocksRaycasts = true;  // false: touches pass through to what lies below

    static void describe(TypeInfo<UIGroup>& t);
};

}  // namespace ff
