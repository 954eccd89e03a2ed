#pragma once
// A particle effect. While it emits, particles leave its node's world
// position: `burst` at once when it starts, then `rate` a second, flying at
// `speed` in directions spread around the node's up direction. Each lives
// `lifetime` seconds, its colour going from startColor to endColor. The
// engine moves them in frame step 7; a front end only draws particles().
#include <random>
#include <vector>

#include "platform/base/math.h"
#include "platform/scene/component.h"
#include "platform/scene/registry.h"

namespace ff {

class ParticleEffect : public Component {
  public:
    // Scene fields.
    int burst = 0;            // particles at the start of each play
    float rate = 10;          // particles per second while emitting
    float duration = 1;       // seconds of emission per play (without loop)
    bool loop = false;        // emit until stopped
    bool playOnAwake = true;  // plays whenever it is enabled on an active node
    float lifetime = 1;       // seconds
    float speed = 1;          // world units per second
    float spread = 360;       // degrees, centred on the node's up direction
    float size = 0.1f;        // world units across
    Color startColor;
    Color endColor{1, 1, 1, 0};
    int maxParticles = 500;  // emission pauses while this many live

    struct Particle {
        Vec2 position;  // world units
        Vec2 velocity;  // world units per second
        float age;      // seconds
        Color color;
    };

    static void describe(TypeInfo<ParticleEffect>& t);

    // Starts emitting (a playing effect carries on).
    void play();
    // Stops emitting; the particles in flight live out their lives.
    void stop();
    // From play() until stop(), or, without loop, until the emission is
    // over and the last particle has died.
    bool isPlaying() const { return playing_; }
    const std::vector<Particle>& particles() const { return particles_; }

    // Engine side: ages, moves and emits for `seconds`.
    void simulate(float seconds);

    void onEnable() override;
    void onDisable() override;

  private:
    void emit(int count);

    std::vector<Particle> particles_;
    bool playing_ = false;
    bool emitting_ = false;
    float emitted_ = 0;  // seconds of emission so far in this play
    float owed_ = 0;     // particles due but not yet emitted (a fraction)
    // Its own chance, so that effects never shift the game's random draws.
    std::minstd_rand chance_{1};
};

}  // namespace ff
