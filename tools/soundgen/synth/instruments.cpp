/*
 * Turns a pitch, a length and a velocity into one finished note. The bar, bell and ping sounds add
 * up decaying partials and ignore the length, since their ring is their own. The pad and bass read
 * a harmonic wave and run on past the length asked for, and the shaker is filtered noise.
 */
#include "synth/instruments.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "synth/envelope.h"
#include "synth/filter.h"
#include "synth/noise.h"
#include "synth/oscillator.h"

namespace ff::soundgen {

// The overtones scale with velocity squared, so soft hits are duller: at velocity 0.5 the second
// partial is 0.11 of the fundamental, against 0.22 at full velocity.
Signal marimba(double hz, double, double velocity) {
    // 262 Hz rings with a time constant of 0.45 s, and 1048 Hz with half that, 0.225 s.
    double ring = std::clamp(0.45 * std::pow(262.0 / hz, 0.5), 0.12, 0.9);
    // Tuned bars: the overtones sit near 4 and 10 times the fundamental and die fast.
    std::array<Partial, 3> partials{{{1.0, velocity, ring},
                                     {3.93, 0.22 * velocity * velocity, ring * 0.18},
                                     {9.2, 0.05 * velocity * velocity, ring * 0.06}}};
    // After five time constants under 1% of the fundamental is left.
    return strikeBody(ring * 5.0, constant(hz), partials, 0.003);
}

Signal bell(double hz, double, double velocity) {
    std::array<Partial, 4> partials{{{1.0, velocity, 0.7},
                                     {2.0, 0.22 * velocity, 0.35},
                                     {3.01, 0.08 * velocity, 0.18},
                                     {5.43, 0.03 * velocity, 0.08}}};
    return strikeBody(3.0, constant(hz), partials, 0.004);
}

Signal pad(double hz, double seconds, double velocity) {
    static const Wave warm{1.0, 0.4, 0.2, 0.1, 0.05, 0.025};
    constexpr double kAttack = 0.45, kRelease = 0.8;
    // The release is added after the note, so the pad starts to fall only when `seconds` is over.
    double length = seconds + kRelease;
    auto amp = [&](double t) { return velocity * swell(t, length, kAttack, kRelease); };
    // Two voices a few cents apart, drifting slowly, for a soft chorus.
    Signal out = tone(
        length, [&](double t) { return hz * (1.003 + 0.001 * lfo(t, 0.3)); }, amp, warm);
    // The voices sit about 0.6% apart, so at 200 Hz they beat a little over once a second.
    mix(out,
        tone(
            length, [&](double t) { return hz * (0.997 + 0.001 * lfo(t, 0.23)); }, amp, warm),
        0.0);
    return out;
}

Signal bass(double hz, double seconds, double velocity) {
    static const Wave round{1.0, 0.3, 0.1};
    // For a 0.45 s note the length is 0.6 s, and the closing fade of strike begins just as the
    // note ends.
    double length = seconds + 0.15;
    return tone(
        length, constant(hz), [&](double t) { return velocity * strike(t, length, 0.012, 0.45); },
        round);
}

Signal shaker(double, double, double velocity) {
    // Every hit the same grains: the music stays reproducible without a seed to pass.
    Rng rng(0x5368616b);
    Signal out = burst(0.06, rng, Noise::White, 0.006, 0.012);
    scale(out, velocity);
    filter(out, {{Pass::Band, 7000.0, 0.8}, {Pass::Low, 10000.0}});
    return out;
}

Signal twinkle(double hz, double, double velocity) {
    std::array<Partial, 2> partials{{{1.0, velocity, 0.12}, {2.0, 0.15 * velocity, 0.05}}};
    return strikeBody(0.6, constant(hz), partials, 0.002);
}

}  // namespace ff::soundgen
