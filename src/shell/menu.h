#pragma once
// An animated panel: its animation controller's bool "IsOpen" plays the
// opening (true) or closing (false) animation.
#include <string>

#include "platform/animation/animator.h"
#include "platform/scene/click_binding.h"
#include "platform/scene/registry.h"

namespace ff {

class Menu : public Component {
  public:
    Ref<Animator> _animtor;
    // What the back key does on this panel; without bindings it presses the
    // panel's close button (MenuManager).
    UIEvent onBack;

    bool IsOpen() const;
    void setIsOpen(bool open);

    // Animation events.
    void ResetObject();
    void DisableObject(std::string objectName);

    static void describe(TypeInfo<Menu>& t);
    void onCreate() override;
};

}  // namespace ff
