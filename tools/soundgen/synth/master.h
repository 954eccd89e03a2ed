#pragma once
// The last touch on every clip: no DC, clean edges, a set peak level.
#include "synth/signal.h"

namespace ff::soundgen {

enum class ClipKind {
    Effect,    // plays once: starts and ends in silence
    HeldLoop,  // repeats while a tool is held
    Music,     // repeats for as long as a scene runs
};

void master(Signal& s, ClipKind kind, double peakDb);

}  // namespace ff::soundgen
