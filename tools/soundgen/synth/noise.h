#pragma once
// Noise: white (even hiss, within ±1) and pink (softer, with more body,
// about as loud), and short
// windowed grains of it for crackle and crunch.
#include "synth/rng.h"
#include "synth/signal.h"

namespace ff::soundgen {

enum class Noise { White, Pink };

Signal noise(double seconds, Rng& rng, Noise kind);
// Noise `seconds` long, struck (see `strike` in envelope.h).
Signal burst(double seconds, Rng& rng, Noise kind, double attack, double decay);
// White noise `seconds` long under a Hann window: a soft-edged tick.
Signal grain(double seconds, Rng& rng);

}  // namespace ff::soundgen
