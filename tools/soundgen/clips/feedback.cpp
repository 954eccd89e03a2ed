// Answers to a child's actions: things picked up, dropped, appearing and
// going, the tank full or cleared, coins arriving, a success and the splash.
#include <array>
#include <cmath>

#include "clips/recipes.h"
#include "clips/textures.h"
#include "synth/envelope.h"
#include "synth/filter.h"
#include "synth/instruments.h"
#include "synth/oscillator.h"
#include "synth/reverb.h"
#include "synth/sequence.h"

namespace ff::soundgen {

namespace {

// A soft wooden knock at `hz`, the body of pick-ups and drops.
Signal knock(double hz, double seconds) {
    static const std::array<Partial, 3> wood{
        {{1.0, 1.0, 0.05}, {2.7, 0.35, 0.02}, {5.4, 0.1, 0.01}}};
    return strikeBody(seconds, constant(hz), wood, 0.002);
}

}  // namespace

Signal pickUp() {
    // A little upward "bloop": the thing leaves its place.
    Signal out(samplesFor(0.3));
    mix(out, bubble(420.0, 0.12, 1.1), 0.005, 0.8);
    mix(out, knock(700.0, 0.15), 0.0, 0.35);
    return out;
}

Signal drop() {
    // A downward "plop" onto sand, softer than the pick-up.
    Rng rng(0x44726f70);
    Signal out(samplesFor(0.4));
    Signal fall = struckTone(
        0.2, [](double t) { return sweep(t, 520.0, 260.0, 0.12); }, 0.003, 0.05);
    mix(out, fall, 0.005, 0.7);
    mix(out, knock(220.0, 0.25), 0.05, 0.6);
    Signal sand = burst(0.12, rng, Noise::Pink, 0.004, 0.03);
    filter(sand, Pass::Band, 1800.0, 0.9);
    mix(out, sand, 0.05, 0.25);
    return out;
}

Signal appear() {
    // A bright "pop" with a glint: something new is in the tank.
    Rng rng(0x41707065);
    constexpr double kLength = 0.7;
    Signal out(samplesFor(kLength));
    mix(out, bubble(500.0, 0.09, 1.4), 0.005, 0.8);
    play(out, Tempo{900.0}, {{1, 84, 2, 0.7}, {2, 91, 3, 0.6}}, bell, 0.35, Edge::Clip);
    scatter(out, rng, {5, 0.1, 0.45}, sparkles(96, 108, 0.08, 0.18));
    shape(out, [](double t) { return rise(kLength - t, 0.2); });
    return out;
}

Signal fishTrash() {
    // Down a slide and into the bin, with a soft lid clunk: gone, no drama.
    Signal out(samplesFor(0.8));
    Signal slide = tone(
        0.45, [](double t) { return sweep(t, 900.0, 180.0, 0.4); },
        [](double t) { return swell(t, 0.45, 0.02, 0.1); });
    mix(out, slide, 0.0, 0.45);
    mix(out, knock(150.0, 0.3), 0.42, 0.8);
    mix(out, knock(190.0, 0.2), 0.5, 0.4);
    return out;
}

Signal tankClear() {
    // A broom's swoosh from one side to the other, then a tidy chime.
    Rng rng(0x436c6561);
    constexpr double kLength = 1.2;
    Signal out(samplesFor(kLength));
    mix(out, glidingNoise(0.7, rng, {600.0, 3000.0, 0.6, 1.0}, 0.15, 0.3), 0.0, 0.7);
    play(out, Tempo{600.0}, {{6, 79, 2, 0.6}, {7, 84, 3, 0.7}}, marimba, 0.5, Edge::Clip);
    shape(out, [](double t) { return rise(kLength - t, 0.3); });
    return out;
}

Signal tankFull() {
    // Two gentle low "boop"s, the second lower: no room, in a friendly voice.
    constexpr double kLength = 0.8;
    Signal out(samplesFor(kLength));
    play(out, Tempo{400.0}, {{0, 67, 1, 0.8}, {1.3, 60, 2, 0.8}}, marimba, 0.6, Edge::Clip);
    mix(out, bubble(300.0, 0.1, 0.5), 0.0, 0.3);
    mix(out, bubble(230.0, 0.12, 0.4), 0.2, 0.3);
    shape(out, [](double t) { return rise(kLength - t, 0.25); });
    return out;
}

Signal coinJingle() {
    // Coins dropping one after another into the counter, climbing as they add up.
    Rng rng(0x436f696e);
    constexpr double kLength = 1.2;
    Signal out(samplesFor(kLength));
    const std::vector<Note> clinks{{0, 88, 1, 0.7},  {1, 91, 1, 0.75}, {2, 93, 1, 0.8},
                                   {3, 96, 1, 0.85}, {4, 100, 1, 0.9}, {5, 103, 2, 0.95}};
    play(out, Tempo{800.0}, clinks, bell, 0.5, Edge::Clip);
    play(out, Tempo{800.0}, clinks, twinkle, 0.25, Edge::Clip);
    scatter(out, rng, {6, 0.05, 0.6}, sparkles(100, 112, 0.05, 0.12));
    ringOut(out, {0.3, 0.3, 0.12}, 0.3);
    return out;
}

Signal fanfare() {
    // "Ta-da": a short horn-like call on pad and marimba in the key of the win sound.
    constexpr double kLength = 1.4;
    Signal out(samplesFor(kLength));
    const Tempo tempo{480.0};
    const std::vector<Note> call{{0, 67, 1, 0.7}, {1, 72, 1, 0.8}, {2, 76, 4, 0.9}};
    play(out, tempo, call, marimba, 0.45, Edge::Clip);
    play(out, tempo, call, pad, 0.3, Edge::Clip);
    play(out, tempo, {{2, 60, 4, 0.8}, {2, 64, 4, 0.6}}, pad, 0.25, Edge::Clip);
    ringOut(out, {0.4, 0.35, 0.15}, 0.4);
    return out;
}

Signal splashOpening() {
    // The game opens: bubbles rise to a soft chord.
    Rng rng(0x4f70656e);
    constexpr double kLength = 1.5;
    Signal out(samplesFor(kLength));
    scatter(out, rng, {12, 0.0, 0.6},
            bubbles({.hz = {300.0, 700.0}, .gain = {0.3, 0.6}},
                    [](double t) { return 1.0 + 1.5 * t; }));
    play(out, Tempo{300.0}, {{2, 72, 4, 0.6}, {2, 76, 4, 0.5}, {2.5, 79, 4, 0.5}}, bell, 0.35,
         Edge::Clip);
    ringOut(out, {0.45, 0.4, 0.18}, 0.4);
    return out;
}

}  // namespace ff::soundgen
