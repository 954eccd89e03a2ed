#pragma once
// Gain and pitch shapes over time. Every rise is a raised cosine, so no
// sound starts on a corner that would click.
#include "synth/signal.h"

namespace ff::soundgen {

// 0 → 1 over `seconds`, then 1.
double rise(double t, double seconds);
// A struck sound `length` long: rises over `attack`, decays with time
// constant `decay`, and is faded to silence by its end.
double strike(double t, double length, double attack, double decay);
// A held sound `length` long: rises over `attack`, holds, falls over `release`.
double swell(double t, double length, double attack, double release);
// From `from` to `to` over `seconds` on a musical (geometric) path, then `to`.
double sweep(double t, double from, double to, double seconds);
// A slow wave between -1 and 1, `hz` cycles a second.
double lfo(double t, double hz, double phase = 0.0);

}  // namespace ff::soundgen
