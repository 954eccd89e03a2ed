#pragma once
// A small room: four damped feedback combs into two all-pass diffusers.
#include "synth/signal.h"

namespace ff::soundgen {

struct Room {
    double size = 0.5;     // 0 (booth) .. 1 (hall)
    double damping = 0.4;  // how fast the highs die away, 0 .. 1
    double wet = 0.2;      // share of the room in the output
};

// Adds the room to `s`; with Edge::Wrap `s` is a loop whose echoes carry
// round to its start. With Edge::Clip leave room at the end for the tail.
void reverb(Signal& s, const Room& room, Edge edge);

}  // namespace ff::soundgen
