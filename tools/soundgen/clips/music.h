#pragma once
// Building the music loops from a chord per bar.
#include <array>
#include <initializer_list>
#include <utility>
#include <vector>

#include "synth/reverb.h"
#include "synth/sequence.h"

namespace ff::soundgen {

inline constexpr int kBeatsPerBar = 4;

// A bar's harmony: its bass note and three chord tones.
struct Bar {
    int bass;
    std::array<int, 3> chord;
};

// A note of a pattern repeated in every bar; `pick` says which note of the bar.
struct Step {
    double beat;
    int pick;
    double beats;
    double velocity;
};

// `pick` is a chord tone: 0-2, 3-5 an octave up, and so on.
std::vector<Note> arpeggiate(const std::vector<Bar>& bars, const std::vector<Step>& pattern);
// `pick` is semitones above the bar's bass note.
std::vector<Note> bassLine(const std::vector<Bar>& bars, const std::vector<Step>& pattern);
// Each bar's chord held through the bar.
std::vector<Note> sustain(const std::vector<Bar>& bars, double velocity);
// A tune: (key, beats) one after another from the first beat; key 0 rests.
std::vector<Note> line(std::initializer_list<std::pair<int, double>> notes, double velocity,
                       int transpose = 0);

// `notes` moved `beats` later.
std::vector<Note> shifted(std::vector<Note> notes, double beats);
// A part of a layer and the beats it lasts.
struct Section {
    std::vector<Note> notes;
    double beats;
};
// The sections one after another.
std::vector<Note> inTurn(std::initializer_list<Section> sections);
// The bars of the sections one after another.
std::vector<Bar> joined(std::initializer_list<std::vector<Bar>> sections);

struct Layer {
    std::vector<Note> notes;
    Instrument instrument;
    double gain;
};

// The loop of `bars` bars: every layer played round, then the room.
Signal loopOf(Tempo tempo, std::size_t bars, const std::vector<Layer>& layers, const Room& room);

}  // namespace ff::soundgen
