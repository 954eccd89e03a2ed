#pragma once
// Rescales the trails of a particle effect and its children.
#include "platform/scene/registry.h"

namespace ff {

class ParticleScaler : public Component {
  public:
    float particleScale = 1;
    float prevScale = 0;

    void ScaleTrailRenderers(float scaleFactor);

    static void describe(TypeInfo<ParticleScaler>& t);
    void onStart() override { prevScale = particleScale; }
};

}  // namespace ff
