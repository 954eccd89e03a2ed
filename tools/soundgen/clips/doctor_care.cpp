// Creams and powders the fish doctor puts on.
#include "clips/recipes.h"
#include "clips/textures.h"
#include "synth/envelope.h"
#include "synth/filter.h"

namespace ff::soundgen {

Signal creme() {
    Rng rng(0x4372656d);
    constexpr double kLength = 0.8;
    Signal out(samplesFor(kLength));
    // Goo: noise through a resonance that sinks as the cream spreads...
    mix(out, glidingNoise(0.7, rng, {1400.0, 350.0, 0.6, 2.5}, 0.06, 0.3), 0.0, 0.8);
    // ...and a few fat, slow bubbles.
    scatter(out, rng, {5, 0.05, 0.5},
            bubbles({.hz = {180.0, 320.0},
                     .seconds = {0.06, 0.1},
                     .rise = {1.0, 1.0},
                     .gain = {0.4, 0.7}}));
    filter(out, Pass::Low, 3000.0);
    return out;
}

Signal powder() {
    Rng rng(0x506f7764);
    Signal out(samplesFor(0.5));
    // A puff: a breath of air that starts bright and settles.
    Signal puff = burst(0.45, rng, Noise::Pink, 0.008, 0.09);
    filter(puff, Pass::High, 200.0);
    Curve settle = [](double t) { return sweep(t, 3500.0, 600.0, 0.35); };
    filter(puff, Pass::Low, settle, kFlatQ);
    filter(puff, Pass::Low, settle, kFlatQ);
    mix(out, puff, 0.0);
    Signal body = burst(0.4, rng, Noise::Pink, 0.01, 0.07);
    filter(body, Pass::Band, 1200.0, 0.7);
    mix(out, body, 0.0, 0.4);
    return out;
}

}  // namespace ff::soundgen
