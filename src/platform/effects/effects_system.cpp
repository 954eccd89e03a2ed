/*
 * Passes the frame's delta from the engine clock to the effects, then to the trails.
 */
#include "platform/effects/effects_system.h"

namespace ff {

void EffectsSystem::animate(Engine& engine) {
    const float seconds = engine.clock().delta;
    effects_.forEach([&](ParticleEffect& e, std::size_t) { e.simulate(seconds); });
    trails_.forEach([&](Trail& t, std::size_t) { t.record(seconds); });
}

}  // namespace ff
