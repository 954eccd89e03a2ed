#pragma once
// Frame step 7 for particle effects and trails, after the animators so that
// they start from where the animators put their nodes.
#include "platform/component_list.h"
#include "platform/engine.h"
#include "platform/particle_effect.h"
#include "platform/trail.h"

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
