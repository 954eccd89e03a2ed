/*
 * Keeps a queue of points along a node's path, ageing them each frame and dropping them from the
 * front once they are too old.
 */
#include "platform/effects/trail.h"

#include <algorithm>

#include "platform/effects/effects_system.h"
#include "platform/scene/node.h"
#include "platform/scene/system_of.h"

namespace ff {

void Trail::describe(TypeInfo<Trail>& t) {
    t.field("startWidth", &Trail::startWidth)
        .field("endWidth", &Trail::endWidth)
        .field("time", &Trail::time)
        .field("minVertexDistance", &Trail::minVertexDistance)
        .field("color", &Trail::color);
}

// Halfway through its time a point with widths 0.1 and 0 gets 0.05; with time at 0 or below the
// result is endWidth.
float Trail::widthAt(const Point& p) const {
    float f = time > 0 ? std::clamp(p.age / time, 0.0f, 1.0f) : 1.0f;
    return startWidth + (endWidth - startWidth) * f;
}

void Trail::record(float seconds) {
    // Points age alike and join at the back, so the front is the oldest and the loop below can
    // stop at the first one still young.
    for (Point& p : points_) p.age += seconds;
    while (!points_.empty() && points_.front().age >= time) points_.pop_front();
    Vec3 w = node()->position();
    Vec2 here{w.x, w.y};
    if (points_.empty() || glm::length(here - points_.back().position) >= minVertexDistance)
        points_.push_back({here, 0});
}

void Trail::onEnable() {
    if (auto* system = systemOf<EffectsSystem>(Engine::current())) system->trails().add(*this);
}

void Trail::onDisable() {
    if (auto* system = systemOf<EffectsSystem>(Engine::current())) system->trails().remove(*this);
    clear();
}

}  // namespace ff
