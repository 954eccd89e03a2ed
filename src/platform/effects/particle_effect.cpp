/*
 * Emits, moves and expires particles in world space, so those in flight do not follow the node.
 * play() starts a run with the burst; simulate() then ages the particles and turns the rate into
 * whole emissions, carrying the fraction in owed_. Without loop, playing_ outlasts emitting_ until
 * the last particle has died. Enabling adds the effect to the EffectsSystem, whose frame pass
 * calls simulate().
 */
#include "platform/effects/particle_effect.h"

#include <algorithm>
#include <cmath>

#include <glm/trigonometric.hpp>

#include "platform/base/time.h"
#include "platform/effects/effects_system.h"
#include "platform/scene/node.h"
#include "platform/scene/system_of.h"

namespace ff {
namespace {

constexpr float kDueSlack = 1e-3f;  // particles

Color mix(const Color& a, const Color& b, float t) {
    return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t,
            a.a + (b.a - a.a) * t};
}

}  // namespace

void ParticleEffect::describe(TypeInfo<ParticleEffect>& t) {
    t.field("burst", &ParticleEffect::burst)
        .field("rate", &ParticleEffect::rate)
        .field("duration", &ParticleEffect::duration)
        .field("loop", &ParticleEffect::loop)
        .field("playOnAwake", &ParticleEffect::playOnAwake)
        .field("lifetime", &ParticleEffect::lifetime)
        .field("speed", &ParticleEffect::speed)
        .field("spread", &ParticleEffect::spread)
        .field("size", &ParticleEffect::size)
        .field("startColor", &ParticleEffect::startColor)
        .field("endColor", &ParticleEffect::endColor)
        .field("maxParticles", &ParticleEffect::maxParticles)
        .method("Play", &ParticleEffect::play)
        .method("Stop", &ParticleEffect::stop);
}

void ParticleEffect::play() {
    // Tests emitting_, not playing_: once a run without loop has finished emitting, play() starts
    // a new one even with particles still in flight.
    if (emitting_) return;
    playing_ = emitting_ = true;
    emitted_ = 0;
    owed_ = 0;
    emit(burst);
}

void ParticleEffect::stop() {
    playing_ = emitting_ = false;
}

void ParticleEffect::emit(int count) {
    Affine2 m = node()->worldMatrix();
    Vec2 origin{m.tx, m.ty};
    Vec2 up = m.applyVector({0, 1});
    float base = std::atan2(up.y, up.x);
    // Half the spread goes to either side of up: 90 gives -45 to 45 degrees.
    std::uniform_real_distribution<float> offset(-0.5f * glm::radians(spread),
                                                 0.5f * glm::radians(spread));
    // Particles above the cap are dropped, not postponed, since simulate() has already taken them
    // off owed_.
    for (int i = 0; i < count && static_cast<int>(particles_.size()) < maxParticles; ++i) {
        float angle = base + offset(chance_);
        particles_.push_back(
            {origin, Vec2{std::cos(angle), std::sin(angle)} * speed, 0, startColor});
    }
}

void ParticleEffect::simulate(float seconds) {
    for (Particle& p : particles_) {
        p.age += seconds;
        p.position += p.velocity * seconds;
        p.color = mix(startColor, endColor, lifetime > 0 ? std::min(p.age / lifetime, 1.0f) : 1.0f);
    }
    // Expired particles go before emission, which frees room under maxParticles. New ones start at
    // age 0 and first move in the next call.
    particles_.erase(std::remove_if(particles_.begin(), particles_.end(),
                                    [this](const Particle& p) { return p.age >= lifetime; }),
                     particles_.end());
    if (emitting_) {
        // Without loop only the part of the frame before the end emits; a
        // loop is ambient, and stops emitting while nobody plays.
        float span =
            loop ? seconds * Time::ambientPace() : std::clamp(duration - emitted_, 0.0f, seconds);
        emitted_ += seconds;
        // Without loop, a duration of 1 with 0.9 already emitted and a frame of 0.25 leaves a span
        // of 0.1, which adds one particle at rate 10.
        owed_ += rate * span;
        // Frame times add up with rounding; a particle due "now" must not slip a frame.
        int due = static_cast<int>(owed_ + kDueSlack);
        // May go slightly below zero: 0.9999 emits one and carries -0.0001, so the slack never
        // adds up to extra particles.
        owed_ -= static_cast<float>(due);
        emit(due);
        if (!loop && emitted_ >= duration) emitting_ = false;
    }
    if (!emitting_ && particles_.empty()) playing_ = false;
}

void ParticleEffect::onEnable() {
    if (auto* system = systemOf<EffectsSystem>(Engine::current())) system->effects().add(*this);
    if (playOnAwake) play();
}

void ParticleEffect::onDisable() {
    if (auto* system = systemOf<EffectsSystem>(Engine::current())) system->effects().remove(*this);
    stop();
    // The system no longer ages this effect, so particles left here would hang frozen until it is
    // enabled again.
    particles_.clear();
}

}  // namespace ff
