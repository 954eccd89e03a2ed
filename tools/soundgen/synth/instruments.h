#pragma once
// The game's soft instruments; each fits `Instrument` (sequence.h).
#include "synth/signal.h"

namespace ff::soundgen {

// Wooden bar struck with a soft mallet; rings longer in the low notes.
Signal marimba(double hz, double seconds, double velocity);
// A small round bell, like a music box.
Signal bell(double hz, double seconds, double velocity);
// Warm chorused pad that swells in and fades out.
Signal pad(double hz, double seconds, double velocity);
// Round plucked bass.
Signal bass(double hz, double seconds, double velocity);
// A soft shaker; the pitch is ignored.
Signal shaker(double hz, double seconds, double velocity);
// A tiny high ping for sparkles and glitter.
Signal twinkle(double hz, double seconds, double velocity);

}  // namespace ff::soundgen
