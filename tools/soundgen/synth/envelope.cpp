/*
 * Computes gains and pitches as plain functions of time, with no state between calls; the struck
 * and held shapes both take their edges from rise.
 */
#include "synth/envelope.h"

#include <algorithm>
#include <cmath>

namespace ff::soundgen {

double rise(double t, double seconds) {
    if (t <= 0.0) return 0.0;
    if (t >= seconds) return 1.0;
    return 0.5 - 0.5 * std::cos(kPi * t / seconds);
}

double strike(double t, double length, double attack, double decay) {
    // The fade fills the last quarter, so even a slow decay ends at zero.
    double fade = rise(length - t, 0.25 * length);
    if (t < attack) return rise(t, attack) * fade;
    return std::exp(-(t - attack) / decay) * fade;
}

double swell(double t, double length, double attack, double release) {
    return rise(t, attack) * rise(length - t, release);
}

double sweep(double t, double from, double to, double seconds) {
    double k = std::clamp(t / seconds, 0.0, 1.0);
    // Halfway from 400 to 1600 gives 800. Both ends must be above zero.
    return from * std::pow(to / from, k);
}

double lfo(double t, double hz, double phase) {
    return std::sin(2.0 * kPi * (hz * t + phase));
}

}  // namespace ff::soundgen
