#pragma once
// A checked reference to a node, or to a component on one: it reads as null
// once that node is deleted, so whoever holds it (a field, a routine's
// parameter, a binding) never reaches a node that is gone.
//
//   NodeRef target;            // a field: "target": "Canvas/PopUp"
//   Ref<Bubble> bubble;        // a component on another node
//   if (target) target->setActive(false);
//
// A routine taking a Ref stops quietly, without resuming, once a node it
// was given is gone (platform/scene/routine.h).
#include <memory>
#include <type_traits>

#include "platform/scene/node.h"

namespace ff {

template <class T>
class Ref {
  public:
    Ref() = default;
    Ref(T* target) : target_(target) {
        if (!target) return;
        if constexpr (std::is_same_v<std::remove_const_t<T>, Node>)
            life_ = target->lifeToken();
        else if (const Node* n = target->node())  // a component on no node reads as null
            life_ = n->lifeToken();
    }

    T* get() const { return life_.expired() ? nullptr : target_; }
    operator T*() const { return get(); }
    T* operator->() const { return get(); }
    // Was given a target that has since been deleted.
    bool gone() const { return target_ && life_.expired(); }
    // Expires with the target's node (empty for a reference to nothing).
    const std::weak_ptr<const void>& life() const { return life_; }

  private:
    T* target_ = nullptr;
    std::weak_ptr<const void> life_;
};

using NodeRef = Ref<Node>;

}  // namespace ff
