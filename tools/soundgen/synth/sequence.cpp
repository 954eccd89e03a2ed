/*
 * Renders each note whole with the instrument, then adds it to what the buffer already holds.
 */
#include "synth/sequence.h"

#include <cmath>

namespace ff::soundgen {

double keyToHz(double key) {
    // Twelve keys double the pitch: key 81 gives 880 Hz.
    return 440.0 * std::pow(2.0, (key - 69.0) / 12.0);
}

void play(Signal& out, Tempo tempo, const std::vector<Note>& notes, Instrument instrument,
          double gain, Edge edge) {
    for (const Note& n : notes)
        mix(out, instrument(keyToHz(n.key), tempo.secondsOf(n.beats), n.velocity),
            tempo.secondsOf(n.beat), gain, edge);
}

}  // namespace ff::soundgen
