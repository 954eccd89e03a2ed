/*
 * Turns chords, patterns and melodies into lists of notes timed in beats, then renders those lists
 * into one looping signal. The pattern functions share `perBar` and differ in how a pick becomes a
 * key. Times stay in beats until `loopOf`, so lists can be shifted and chained without knowing the
 * tempo.
 */
#include "clips/music.h"

namespace ff::soundgen {

namespace {

// A step at beat 1.5 lands on beat 9.5 in the third bar. Steps are not cut at the bar line.
template <class Key>
std::vector<Note> perBar(const std::vector<Bar>& bars, const std::vector<Step>& pattern, Key key) {
    std::vector<Note> notes;
    for (std::size_t b = 0; b < bars.size(); ++b)
        for (const Step& s : pattern)
            notes.push_back({static_cast<double>(b * kBeatsPerBar) + s.beat, key(bars[b], s.pick),
                             s.beats, s.velocity});
    return notes;
}

}  // namespace

std::vector<Note> arpeggiate(const std::vector<Bar>& bars, const std::vector<Step>& pattern) {
    // Pick 4 on {60, 64, 67} is 64 + 12 = 76. Picks must not be negative, or the index leaves the
    // chord.
    return perBar(bars, pattern, [](const Bar& bar, int pick) {
        return bar.chord[static_cast<std::size_t>(pick % 3)] + 12 * (pick / 3);
    });
}

std::vector<Note> bassLine(const std::vector<Bar>& bars, const std::vector<Step>& pattern) {
    return perBar(bars, pattern, [](const Bar& bar, int pick) { return bar.bass + pick; });
}

std::vector<Note> sustain(const std::vector<Bar>& bars, double velocity) {
    std::vector<Step> held;
    for (int tone = 0; tone < 3; ++tone) held.push_back({0.0, tone, kBeatsPerBar, velocity});
    return arpeggiate(bars, held);
}

std::vector<Note> line(std::initializer_list<std::pair<int, double>> notes, double velocity,
                       int transpose) {
    std::vector<Note> out;
    double beat = 0.0;
    for (auto [key, beats] : notes) {
        // A rest adds no note but still moves the beat on. The test comes before transposing, so 0
        // rests at any `transpose`.
        if (key != 0) out.push_back({beat, key + transpose, beats, velocity});
        beat += beats;
    }
    return out;
}

std::vector<Note> shifted(std::vector<Note> notes, double beats) {
    for (Note& n : notes) n.beat += beats;
    return notes;
}

std::vector<Note> inTurn(std::initializer_list<Section> sections) {
    std::vector<Note> out;
    double start = 0.0;
    for (const Section& section : sections) {
        for (const Note& n : shifted(section.notes, start)) out.push_back(n);
        // Moves on by the stated beats, not by where the notes end, so an empty section leaves a
        // silence.
        start += section.beats;
    }
    return out;
}

std::vector<Bar> joined(std::initializer_list<std::vector<Bar>> sections) {
    std::vector<Bar> out;
    for (const auto& section : sections) out.insert(out.end(), section.begin(), section.end());
    return out;
}

Signal loopOf(Tempo tempo, std::size_t bars, const std::vector<Layer>& layers, const Room& room) {
    Signal out(samplesFor(tempo.secondsOf(static_cast<double>(bars * kBeatsPerBar))));
    for (const Layer& layer : layers)
        play(out, tempo, layer.notes, layer.instrument, layer.gain, Edge::Wrap);
    // Comes after all layers are in, so they share one room and its tail wraps into the loop's
    // start.
    reverb(out, room, Edge::Wrap);
    return out;
}

}  // namespace ff::soundgen
