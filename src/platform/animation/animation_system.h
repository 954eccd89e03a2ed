#pragma once
// Frame step 7 for animators: each enabled animator on an active node
// advances, applies its pose, then its passed events are called on the
// components of its node. An event that stops, disables or replays its
// animator cancels the events of that frame still to come.
#include <vector>

#include "platform/animation/animator.h"
#include "platform/base/component_list.h"
#include "platform/scene/engine.h"

namespace ff {

class AnimationSystem : public EngineSystem {
  public:
    void animate(Engine& engine) override;

    void add(Animator& animator) { animators_.add(animator); }
    void remove(Animator& animator) { animators_.remove(animator); }

  private:
    // False once the animator has left (its node may be gone).
    bool fire(Animator& animator, std::size_t index, const AnimationEvent& event);

    ComponentList<Animator> animators_;
    std::vector<AnimationEvent> passed_;  // reused every frame
};

}  // namespace ff
