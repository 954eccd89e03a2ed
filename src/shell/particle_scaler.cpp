/*
 * Multiplies trail widths under the component's node in place, so successive calls compound:
 * factors of 2 and then 0.5 bring a width back to where it was.
 */
#include "shell/particle_scaler.h"

#include "platform/effects/trail.h"

namespace ff {

void ParticleScaler::describe(TypeInfo<ParticleScaler>& t) {
    t.field("particleScale", &ParticleScaler::particleScale)
        .method("ScaleTrailRenderers", &ParticleScaler::ScaleTrailRenderers);
}

void ParticleScaler::ScaleTrailRenderers(float scaleFactor) {
    for (Trail* trail : node()->getAllInChildren<Trail>(true)) {
        trail->startWidth *= scaleFactor;
        trail->endWidth *= scaleFactor;
    }
}

}  // namespace ff
