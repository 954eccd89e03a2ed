#pragma once
// Mono sample buffers at the one rate every clip of the game uses, and the
// ways sounds are laid into them.
#include <cstddef>
#include <functional>
#include <vector>

namespace ff::soundgen {

inline constexpr int kSampleRate = 44100;
inline constexpr double kPi = 3.14159265358979323846;

using Signal = std::vector<float>;
// A value that changes over time (seconds): a pitch, a gain, a cutoff.
using Curve = std::function<double(double)>;

inline Curve constant(double value) {
    return [value](double) { return value; };
}

inline std::size_t samplesFor(double seconds) {
    return static_cast<std::size_t>(seconds * kSampleRate + 0.5);
}
inline double secondsAt(std::size_t index) {
    return static_cast<double>(index) / kSampleRate;
}
inline double durationOf(const Signal& s) {
    return secondsAt(s.size());
}

// `curve` at every sample of `count`, read only every few samples and joined
// by straight lines: cheaper, and smooth enough for gains and pitches.
std::vector<double> sampleCurve(const Curve& curve, std::size_t count);

// What happens to the part of a sound that runs past the end of a buffer:
// it is cut off, or carried round to the start (loops).
enum class Edge { Clip, Wrap };

// Adds `event` × `gain` into `out`, starting `atSeconds` in.
void mix(Signal& out, const Signal& event, double atSeconds, double gain = 1.0,
         Edge edge = Edge::Clip);
// Multiply every sample by `gain`; `shape` by `gain` at the sample's time.
void scale(Signal& s, double gain);
void shape(Signal& s, const Curve& gain);
float peakOf(const Signal& s);

}  // namespace ff::soundgen
