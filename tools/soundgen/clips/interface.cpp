// Buttons and rewards.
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

Signal buttonClick() {
    Rng rng(0x42757474);
    Signal out(samplesFor(0.18));
    // A soft "blip", like a bubble popping.
    static const Wave round{1.0, 0.15};
    Signal blip = struckTone(
        0.15, [](double t) { return sweep(t, 500.0, 1100.0, 0.025); }, 0.003, 0.025, round);
    mix(out, blip, 0.003);
    Signal tick = burst(0.008, rng, Noise::White, 0.0008, 0.0015);
    filter(tick, Pass::Band, 3000.0, 1.0);
    mix(out, tick, 0.003, 0.1);
    return out;
}

Signal itemLocked() {
    // A rubbery "bonk" that sags in pitch: not this one, try another.
    std::array<Partial, 3> rubber{{{1.0, 1.0, 0.12}, {2.3, 0.3, 0.05}, {3.9, 0.1, 0.025}}};
    Signal out(samplesFor(0.45));
    mix(out,
        strikeBody(
            0.42, [](double t) { return 165.0 * (1.0 - 0.15 * (1.0 - std::exp(-t / 0.05))); },
            rubber, 0.003),
        0.005);
    filter(out, Pass::Low, 2500.0);
    return out;
}

Signal winSound() {
    Rng rng(0x57696e53);
    constexpr double kLength = 1.5;
    Signal out(samplesFor(kLength));
    // Up a major chord on marimba and bell, a ringing chord, then glitter on top.
    const Tempo tempo{667.0};  // a beat per 90 ms
    const std::vector<Note> arpeggio{
        {0, 72, 1, 0.7}, {1, 76, 1, 0.75}, {2, 79, 1, 0.8}, {3, 84, 1, 0.85}, {4, 88, 1, 0.9}};
    play(out, tempo, arpeggio, marimba, 0.5, Edge::Clip);
    play(out, tempo, arpeggio, bell, 0.25, Edge::Clip);
    play(out, tempo, {{5, 84, 4, 0.8}, {5, 91, 4, 0.6}}, bell, 0.35, Edge::Clip);
    scatter(out, rng, {12, 0.45, 0.95, Edge::Clip, [](double t) { return 1.4 - t; }},
            sparkles(96, 108, 0.1, 0.25));
    ringOut(out, {0.45, 0.4, 0.18}, 0.35);
    return out;
}

Signal bigParticle() {
    Rng rng(0x42696750);
    constexpr double kLength = 1.5;
    Signal out(samplesFor(kLength));
    // A patient is well again: a quick run up two octaves, a bright held
    // chord, and a long shower of sparkles, bigger than a single tool's win.
    const Tempo tempo{833.0};  // a beat per 72 ms
    const std::vector<Note> run{{0, 67, 1, 0.6},  {1, 72, 1, 0.65}, {2, 76, 1, 0.7},
                                {3, 79, 1, 0.75}, {4, 84, 1, 0.8},  {5, 88, 1, 0.85},
                                {6, 91, 1, 0.9}};
    play(out, tempo, run, marimba, 0.45, Edge::Clip);
    play(out, tempo, run, bell, 0.2, Edge::Clip);
    play(out, tempo, {{8, 79, 10, 0.7}, {8, 84, 10, 0.75}, {8, 88, 10, 0.7}, {8, 96, 8, 0.5}}, bell,
         0.35, Edge::Clip);
    scatter(out, rng, {28, 0.5, 1.3, Edge::Clip, [](double t) { return 1.6 - 0.8 * t; }},
            sparkles(96, 112, 0.08, 0.22));
    reverb(out, {0.5, 0.4, 0.18}, Edge::Clip);
    shape(out, [](double t) { return rise(kLength - t, 0.4); });
    return out;
}

}  // namespace ff::soundgen
