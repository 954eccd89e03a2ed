#pragma once
// Making sounds that loop without a seam.
#include <functional>

#include "synth/oscillator.h"
#include "synth/signal.h"

namespace ff::soundgen {

// Turns `s` (a loop of `seconds` plus some more) into a loop of exactly
// `seconds`: the extra tail is faded into the head, so the last sample runs
// on into the first as it did in `s`. Equal-power fades, for material that
// does not repeat (noise).
Signal crossfadeLoop(const Signal& s, double seconds);

// A tone whose pitch curve is nudged so that it completes a whole number of
// cycles in `seconds`: played round, it meets its own start.
Signal loopTone(double seconds, const Curve& hz, const Curve& amp, const Wave& wave = Wave::sine());

// Runs a stateful per-sample step round `loop` until a state that lasts
// `memorySeconds` has settled, then once more writing the output: the seam
// then sees the state a whole turn leaves behind.
void processLooped(Signal& loop, double memorySeconds, const std::function<float(float)>& step);

}  // namespace ff::soundgen
