// Scooping, pouring, showering and splashing water.
#include "clips/recipes.h"
#include "clips/textures.h"
#include "synth/envelope.h"
#include "synth/filter.h"

namespace ff::soundgen {

// The swoosh and the bubbles share one Rng, so changing the length of the swoosh also changes
// which bubbles are drawn after it.
Signal getWater() {
    Rng rng(0x47657457);
    Signal out(samplesFor(0.8));
    // The scoop dips in with a swoosh that opens up...
    Signal swoosh = noise(0.6, rng, Noise::Pink);
    // The centre reaches 1500 Hz at 0.5 s and stays there for the last 0.1 s.
    filter(
        swoosh, Pass::Band, [](double t) { return sweep(t, 400.0, 1500.0, 0.5); }, 1.2);
    filter(swoosh, Pass::Low, 4000.0);
    shape(swoosh, [](double t) { return swell(t, 0.6, 0.08, 0.35); });
    mix(out, swoosh, 0.0, 0.5);
    // ...with one big gulp, then bubbles climbing as it fills.
    mix(out, bubble(260.0, 0.16, 1.2), 0.02, 0.8);
    // The pitch factor climbs from 1.24 at 0.08 s to 2.8 at 0.6 s. A bubble starts by 0.6 s and
    // lasts at most 0.09 s, so it ends inside the 0.8 s clip.
    scatter(out, rng, {10, 0.08, 0.6},
            bubbles({.hz = {400.0, 600.0},
                     .seconds = {0.04, 0.09},
                     .rise = {0.5, 1.0},
                     .gain = {0.35, 0.7}},
                    [](double t) { return 1.0 + 3.0 * t; }));
    return out;
}

Signal pourWater() {
    Rng rng(0x506f7572);
    constexpr double kLength = 1.4;
    Signal out(samplesFor(kLength));
    Signal stream = noise(kLength, rng, Noise::Pink);
    filter(stream, {{Pass::Band, 900.0, 0.8}, {Pass::Low, 4000.0}});
    // The two waves move the gain between 0.6 and 1.0, and their differing rates keep the wobble
    // from repeating within the clip.
    shape(stream, [](double t) {
        return swell(t, kLength, 0.12, 0.35) * (0.8 + 0.12 * lfo(t, 5.3) + 0.08 * lfo(t, 7.9));
    });
    mix(out, stream, 0.0, 0.5);
    // The gurgle rises in pitch as the vessel fills.
    scatter(
        out, rng, {34, 0.08, 1.15},
        bubbles(
            {.hz = {265.0, 410.0}, .seconds = {0.03, 0.08}, .rise = {0.4, 0.9}, .gain = {0.3, 0.7}},
            [](double t) { return 1.0 + 1.3 * t / kLength; }));
    // Three low glugs at set times, outside the random spread, give the start of the pour its
    // weight.
    for (double at : {0.06, 0.3, 0.55}) mix(out, bubble(210.0, 0.1, 0.8), at, 0.5);
    return out;
}

// The bed is already a seamless loop, so whatever is added afterwards must also wrap or repeat in
// exactly kLoop seconds.
Signal shower() {
    Rng rng(0x53686f77);
    constexpr double kLoop = 1.5;
    Signal out = noiseLoop(kLoop, rng, Noise::Pink,
                           {{Pass::High, 300.0}, {Pass::Band, 2500.0, 0.5}, {Pass::Low, 5000.0}});
    // Drops landing all over, carried round the loop.
    scatter(out, rng, {420, 0.0, kLoop, Edge::Wrap},
            bubbles({.hz = {1500.0, 4500.0},
                     .seconds = {0.006, 0.015},
                     .rise = {0.3, 0.3},
                     .gain = {0.04, 0.16}}));
    // One full cycle per loop, so the gain is 1.0 at both ends of the seam. It comes after the
    // drops so that they swell together with the bed.
    shape(out, [](double t) { return 1.0 + 0.08 * lfo(t, 1.0 / kLoop); });
    return out;
}

// A low bubble gives the plunge, a noise burst whose band falls from 3500 to 900 Hz gives the
// spray, and scattered bubbles end it.
Signal splash() {
    Rng rng(0x53706c61);
    Signal out(samplesFor(0.9));
    mix(out, bubble(240.0, 0.12, 1.5), 0.01, 0.7);
    Signal spray = burst(0.6, rng, Noise::White, 0.004, 0.12);
    filter(
        spray, Pass::Band, [](double t) { return sweep(t, 3500.0, 900.0, 0.4); }, 0.8);
    // Two low passes in a row cut the top more steeply than one would.
    filter(spray, {{Pass::Low, 6000.0}, {Pass::Low, 8000.0}});
    mix(out, spray, 0.02, 0.9);
    // Droplets falling back, fewer and fewer.
    scatter(out, rng, {14, 0.1, 0.65, Edge::Clip, [](double t) { return 1.0 - t; }},
            bubbles({.hz = {700.0, 1800.0}}));
    return out;
}

}  // namespace ff::soundgen
