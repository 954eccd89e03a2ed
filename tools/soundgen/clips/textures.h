#pragma once
// Sound-making pieces the clips share: bubbles, drops, scattered events,
// steady noise beds that loop.
#include <functional>

#include "synth/filter.h"
#include "synth/noise.h"
#include "synth/reverb.h"
#include "synth/rng.h"
#include "synth/signal.h"

namespace ff::soundgen {

// A bubble: a sine that rises in pitch by `rise` (0.5 = half again) as it
// nears the surface, and dies away within `seconds`.
Signal bubble(double hz, double seconds, double rise);

// Where scattered events fall: `count` of them between `from` and `to`
// seconds, more often where `density` (0..1) is high.
struct Scatter {
    int count;
    double from, to;
    Edge edge = Edge::Clip;
    Curve density = constant(1.0);
};
// Makes one event for the time it starts at.
using EventMaker = std::function<Signal(Rng&, double)>;
void scatter(Signal& out, Rng& rng, const Scatter& where, const EventMaker& make);

// The spread random bubbles are drawn from.
struct Bubbles {
    struct Range {
        double lo, hi;
    };
    Range hz;
    Range seconds = {0.02, 0.06};
    Range rise = {0.3, 0.9};
    Range gain = {0.2, 0.5};
};
// Random bubbles from `spread`, their pitch scaled by `pitch` at the time
// they start (water rising in a vessel).
EventMaker bubbles(const Bubbles& spread, Curve pitch = constant(1.0));
// Twinkles on the notes of a major pentatonic scale from `lowKey` up to
// `highKey`: glitter that always sounds in tune.
EventMaker sparkles(int lowKey, int highKey, double gainLo, double gainHi);
// Soft noise ticks 1 to 4 ms long: crackle, crunch, fizz.
EventMaker ticks(double gainLo, double gainHi);

// A steady noise bed of `seconds` that loops: coloured by `colour`, then
// its tail faded into its head.
Signal noiseLoop(double seconds, Rng& rng, Noise kind, std::initializer_list<Stage> colour);

// Pink noise `seconds` long through a band pass of `q` whose centre glides
// from `fromHz` to `toHz` over `glideSeconds`, swelling in over `attack` and
// out over `release`: a swoosh, a smear.
struct Glide {
    double fromHz, toHz, glideSeconds, q;
};
Signal glidingNoise(double seconds, Rng& rng, const Glide& glide, double attack, double release);

// The room added to `s`, then its last `fadeSeconds` faded to silence, so a
// ringing end never stops on a cut.
void ringOut(Signal& s, const Room& room, double fadeSeconds);

}  // namespace ff::soundgen
