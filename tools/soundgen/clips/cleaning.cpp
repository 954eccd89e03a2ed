// Cleaning the tank: sand, glass, sponge, spray bottle, dryer.
#include <cmath>

#include "clips/recipes.h"
#include "clips/textures.h"
#include "synth/envelope.h"
#include "synth/filter.h"
#include "synth/loop.h"
#include "synth/oscillator.h"

namespace ff::soundgen {

namespace {

// A rubbing hand going back and forth `strokes` times per loop: 0.3 at the
// turns, 1 mid-stroke.
Curve strokes(double loopSeconds, int count) {
    return [=](double t) {
        double s = std::sin(kPi * count * t / loopSeconds);
        return 0.3 + 0.7 * s * s;
    };
}

}  // namespace

Signal digSand() {
    Rng rng(0x44696753);
    constexpr double kLength = 0.6;
    Signal out(samplesFor(kLength));
    auto stroke = [](double t) { return swell(t, 0.5, 0.06, 0.25); };
    Signal scrape = noise(0.55, rng, Noise::Pink);
    filter(
        scrape, Pass::Band, [](double t) { return sweep(t, 600.0, 900.0, 0.5); }, 1.0);
    shape(scrape, stroke);
    mix(out, scrape, 0.0, 0.5);
    // The crunch: grains of sand rolling over each other.
    Signal crunch(out.size());
    scatter(crunch, rng, {220, 0.02, 0.5, Edge::Clip, stroke}, ticks(0.2, 1.0));
    filter(crunch, {{Pass::Band, 2500.0, 0.7}, {Pass::Low, 5000.0}, {Pass::Low, 6000.0}});
    mix(out, crunch, 0.0, 0.6);
    return out;
}

Signal soapingGlass() {
    Rng rng(0x536f6170);
    constexpr double kLoop = 1.5;
    Curve rub = strokes(kLoop, 2);
    Signal out = noiseLoop(kLoop, rng, Noise::Pink, {{Pass::Band, 1800.0, 0.7}});
    shape(out, rub);
    scale(out, 0.4);
    // The squeak of a wet cloth on glass: a thin tone that follows the hand.
    static const Wave thin{1.0, 0.3, 0.15};
    Signal squeak = loopTone(
        kLoop, [](double t) { return 1500.0 + 300.0 * lfo(t, 2.0 / kLoop) + 25.0 * lfo(t, 10.0); },
        [&](double t) {
            double r = rub(t);
            return 0.35 * r * r * (0.85 + 0.15 * lfo(t, 20.0));
        },
        thin);
    filter(squeak, Pass::Band, 1700.0, 0.8, Edge::Wrap);
    mix(out, squeak, 0.0);
    // Soap foam: tiny bubbles crackling.
    scatter(out, rng, {140, 0.0, kLoop, Edge::Wrap},
            bubbles({.hz = {2200.0, 5000.0}, .gain = {0.04, 0.12}}));
    return out;
}

Signal sponge() {
    Rng rng(0x53706f6e);
    constexpr double kLoop = 1.2;
    Curve rub = strokes(kLoop, 2);
    Signal out = noiseLoop(kLoop, rng, Noise::Pink, {{Pass::Low, 3000.0}});
    filter(
        out, Pass::Band, [&](double t) { return 700.0 + 500.0 * rub(t); }, 1.1, Edge::Wrap);
    shape(out, rub);
    // Water squelching out of the sponge as it is pressed.
    scatter(out, rng, {70, 0.0, kLoop, Edge::Wrap, rub},
            bubbles({.hz = {250.0, 700.0}, .gain = {0.1, 0.3}}));
    filter(out, Pass::Low, 4000.0, kFlatQ, Edge::Wrap);
    return out;
}

Signal spray() {
    Rng rng(0x53707279);
    constexpr double kLoop = 0.9;
    Signal out = noiseLoop(kLoop, rng, Noise::White,
                           {{Pass::High, 2000.0}, {Pass::Band, 5500.0, 0.9}, {Pass::Low, 8000.0}});
    shape(out, [](double t) { return 1.0 + 0.06 * lfo(t, 10.0 / kLoop); });
    return out;
}

Signal dryer() {
    Rng rng(0x44727972);
    constexpr double kLoop = 1.5;
    // Warm air: soft noise with the fan blades passing forty times a second.
    Signal out =
        noiseLoop(kLoop, rng, Noise::Pink, {{Pass::High, 150.0}, {Pass::Low, 1800.0, 0.6}});
    shape(out, [](double t) { return 0.8 + 0.2 * lfo(t, 40.0); });
    Signal body = noiseLoop(kLoop, rng, Noise::Pink, {{Pass::Band, 420.0, 1.5}});
    mix(out, body, 0.0, 0.6);
    static const Wave motor{1.0, 0.5, 0.25};
    mix(out, loopTone(kLoop, constant(120.0), constant(0.05), motor), 0.0);
    return out;
}

}  // namespace ff::soundgen
