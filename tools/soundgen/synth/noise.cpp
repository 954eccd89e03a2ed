/*
 * Makes noise sample by sample from the caller's Rng, then shapes it into longer bursts or very
 * short grains.
 */
#include "synth/noise.h"

#include <cmath>

#include "synth/envelope.h"

namespace ff::soundgen {

Signal noise(double seconds, Rng& rng, Noise kind) {
    Signal out(samplesFor(seconds));
    // Pink by three leaky integrators (a close fit to -3 dB per octave).
    double b0 = 0.0, b1 = 0.0, b2 = 0.0;
    for (float& x : out) {
        // One draw per sample for either kind, so switching the kind leaves later draws from the
        // same Rng unchanged.
        double w = rng.bipolar();
        if (kind == Noise::White) {
            x = static_cast<float>(w);
            continue;
        }
        // The sums start at zero, and this slowest one needs some hundreds of samples to build up.
        b0 = 0.99765 * b0 + w * 0.0990460;
        b1 = 0.96300 * b1 + w * 0.2965164;
        b2 = 0.57000 * b2 + w * 1.0526913;
        x = static_cast<float>((b0 + b1 + b2 + w * 0.1848) * 0.11);
    }
    return out;
}

Signal burst(double seconds, Rng& rng, Noise kind, double attack, double decay) {
    Signal out = noise(seconds, rng, kind);
    shape(out, [=](double t) { return strike(t, seconds, attack, decay); });
    return out;
}

Signal grain(double seconds, Rng& rng) {
    Signal out = noise(seconds, rng, Noise::White);
    for (std::size_t i = 0; i < out.size(); ++i) {
        // k starts at 0 and stays below 1, so the first sample is silent.
        double k = static_cast<double>(i) / static_cast<double>(out.size());
        out[i] *= static_cast<float>(0.5 - 0.5 * std::cos(2.0 * kPi * k));
    }
    return out;
}

}  // namespace ff::soundgen
