// The fish doctor's instruments: laser, thermometer, scissors, hook,
// hammer, electroshock.
#include <array>
#include <cmath>

#include "clips/recipes.h"
#include "clips/textures.h"
#include "synth/envelope.h"
#include "synth/filter.h"
#include "synth/loop.h"
#include "synth/oscillator.h"
#include "synth/sequence.h"

namespace ff::soundgen {

Signal laser() {
    Rng rng(0x4c617365);
    constexpr double kLoop = 1.2;
    constexpr double kPew = kLoop / 4.0;
    // A toy ray going "piu, piu": round tones sliding down, softest where
    // one hands over to the next, with glitter around them.
    static const Wave round{1.0, 0.2, 0.05};
    auto within = [](double t) {  // where in its "piu" the ray is, 0..1
        double u = t / kPew + 0.5;
        return u - std::floor(u);
    };
    Signal out = loopTone(
        kLoop,
        [&](double t) {
            return 1300.0 * std::pow(2.0, -0.8 * within(t)) * (1.0 + 0.01 * lfo(t, 25.0));
        },
        [&](double t) { return 0.4 * (0.2 + 0.8 * std::sin(kPi * within(t))); }, round);
    scatter(out, rng, {20, 0.0, kLoop, Edge::Wrap}, sparkles(96, 112, 0.1, 0.25));
    filter(out, Pass::Low, 7000.0, kFlatQ, Edge::Wrap);
    return out;
}

Signal thermometer() {
    // Little beeps climbing through C major, the last one held a moment.
    constexpr std::array<int, 5> kKeys{84, 86, 88, 91, 96};
    static const Wave beep{1.0, 0.15};
    Signal out(samplesFor(1.1));
    for (std::size_t i = 0; i < kKeys.size(); ++i) {
        double length = i + 1 == kKeys.size() ? 0.3 : 0.09;
        Signal b = tone(
            length, constant(keyToHz(kKeys[i])),
            [=](double t) { return swell(t, length, 0.005, 0.04); }, beep);
        mix(out, b, 0.02 + 0.16 * static_cast<double>(i), 0.5);
    }
    return out;
}

namespace {

// One closing of the blades: a short slide, the snip, a small metal ring.
Signal snip(Rng& rng, double pitch) {
    Signal out(samplesFor(0.18));
    Signal slide = noise(0.05, rng, Noise::White);
    filter(slide, Pass::Band, 3500.0 * pitch, 1.5);
    shape(slide, [](double t) { return 0.25 * swell(t, 0.05, 0.045, 0.005); });
    mix(out, slide, 0.0);
    Signal cut = burst(0.03, rng, Noise::White, 0.0015, 0.006);
    filter(cut, Pass::Band, 5000.0 * pitch, 1.5);
    mix(out, cut, 0.045, 0.9);
    std::array<Partial, 4> metal{
        {{1.0, 0.5, 0.03}, {1.48, 0.3, 0.02}, {2.1, 0.2, 0.015}, {0.24, 0.6, 0.02}}};
    mix(out, strikeBody(0.13, constant(2900.0 * pitch), metal, 0.0015), 0.045, 0.6);
    filter(out, Pass::Low, 9000.0);
    return out;
}

// A light tap of a toy wooden hammer.
Signal tap(Rng& rng, double pitch) {
    std::array<Partial, 3> wood{{{1.0, 1.0, 0.05}, {2.57, 0.45, 0.02}, {4.1, 0.2, 0.01}}};
    Signal out = strikeBody(
        0.2, [=](double t) { return 620.0 * pitch * (1.0 - 0.05 * rise(t, 0.03)); }, wood, 0.002);
    Signal knock = burst(0.015, rng, Noise::White, 0.0015, 0.003);
    filter(knock, Pass::Low, 3000.0);
    mix(out, knock, 0.0, 0.3);
    return out;
}

using Stroke = Signal (*)(Rng&, double pitch);

// A tool used twice in a clip `seconds` long: the second stroke `gap` after
// the first, pitched by `secondPitch` and a little softer.
Signal twice(Stroke stroke, Rng& rng, double seconds, double start, double gap,
             double secondPitch) {
    Signal out(samplesFor(seconds));
    Signal first = stroke(rng, 1.0);
    Signal second = stroke(rng, secondPitch);
    mix(out, first, start);
    mix(out, second, start + gap, 0.9);
    return out;
}

}  // namespace

Signal scissors() {
    Rng rng(0x53636973);
    return twice(snip, rng, 0.55, 0.01, 0.26, 1.06);
}

Signal poppingHook() {
    Rng rng(0x506f7048);
    Signal out(samplesFor(0.4));
    // A cork's "pok": a hollow tone jumping up, a puff of air, a little fizz.
    static const Wave hollow{1.0, 0.25};
    Signal pok = struckTone(
        0.25, [](double t) { return 420.0 + 600.0 * (1.0 - std::exp(-t / 0.01)); }, 0.0025, 0.035,
        hollow);
    mix(out, pok, 0.01);
    Signal air = burst(0.08, rng, Noise::White, 0.002, 0.012);
    filter(air, Pass::Low, 2500.0);
    mix(out, air, 0.01, 0.4);
    scatter(out, rng, {10, 0.06, 0.3, Edge::Clip, [](double t) { return 1.0 - 2.5 * t; }},
            bubbles({.hz = {2500.0, 4500.0}, .gain = {0.05, 0.12}}));
    return out;
}

Signal hammering() {
    Rng rng(0x48616d6d);
    return twice(tap, rng, 0.5, 0.02, 0.22, 0.94);
}

Signal electroshock() {
    Rng rng(0x456c6563);
    constexpr double kLoop = 1.2;
    // A friendly tingle: a trilling major third, fizz and glitter; no low buzz.
    Signal out(samplesFor(kLoop));
    for (int key : {76, 80}) {
        mix(out,
            loopTone(
                kLoop, [=](double t) { return keyToHz(key) * (1.0 + 0.01 * lfo(t, 7.5)); },
                [](double t) { return 0.15 * (0.6 + 0.4 * lfo(t, 30.0)); }),
            0.0);
    }
    Signal fizz(out.size());
    scatter(fizz, rng, {320, 0.0, kLoop, Edge::Wrap}, ticks(0.1, 0.5));
    filter(fizz, {{Pass::Band, 3500.0, 0.9}, {Pass::Low, 5000.0}, {Pass::Low, 6000.0}}, Edge::Wrap);
    mix(out, fizz, 0.0, 0.8);
    scatter(out, rng, {16, 0.0, kLoop, Edge::Wrap}, sparkles(96, 105, 0.1, 0.25));
    return out;
}

}  // namespace ff::soundgen
