#pragma once
// Frame step 7 for particle effects and trails, after the animators so that
// they start from where the animators put their nodes.
#include "platform/base/component_list.h"
#include "platform/effects/particle_effect.h"
#include "platform/effects/trail.h"
#include "platform/scene/engine.h"

namespace ff {

class EffectsSystem : public EngineSystem {
  public:
    void animate(Engine& engine) override;

    ComponentList<ParticleEffect>& effects() { return effects_; }
    ComponentList<Trail>& trails() { return trails_; }

  private:
    ComponentList<ParticleEffect> effects_;
    ComponentList<Trail> trails_;
};

}  // namespace ff
