#pragma once
// Notes in beats, played by an instrument into a buffer.
#include <vector>

#include "synth/signal.h"

namespace ff::soundgen {

// Key numbers: 60 is middle C, 69 the A at 440 Hz.
double keyToHz(double key);

struct Note {
    double beat;   // when it starts
    int key;       // which note
    double beats;  // how long it is held
    double velocity = 1.0;
};

// Renders one note: pitch (Hz), held seconds, velocity 0..1.
using Instrument = Signal (*)(double hz, double seconds, double velocity);

struct Tempo {
    double bpm;
    double secondsOf(double beats) const { return beats * 60.0 / bpm; }
};

// Plays `notes` with `instrument` into `out`; with Edge::Wrap the ringing
// of the last notes carries over into the start of the loop.
void play(Signal& out, Tempo tempo, const std::vector<Note>& notes, Instrument instrument,
          double gain, Edge edge);

}  // namespace ff::soundgen
