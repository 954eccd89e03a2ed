#pragma once
// Tones: a one-cycle wave read at a pitch that may change over time, and
// struck bodies made of decaying partials.
#include <array>
#include <initializer_list>
#include <span>

#include "synth/signal.h"

namespace ff::soundgen {

// One cycle of a wave built from harmonic amplitudes, read with linear
// interpolation (fast, and exact enough for 16-bit output).
class Wave {
  public:
    explicit Wave(std::initializer_list<double> harmonics);
    // The wave at `phase`, in cycles from 0 up to (not including) 1.
    float at(double phase) const;
    static const Wave& sine();

  private:
    static constexpr std::size_t kSize = 4096;
    std::array<float, kSize + 1> table_{};
};

// A wave `seconds` long at pitch `hz` (Hz over time) and gain `amp`.
Signal tone(double seconds, const Curve& hz, const Curve& amp, const Wave& wave = Wave::sine());

// A tone that is struck (see `strike` in envelope.h) and so fades out by its end.
Signal struckTone(double seconds, const Curve& hz, double attack, double decay,
                  const Wave& wave = Wave::sine());

// The total number of cycles `tone` would run through: used to fit a
// changing pitch into a loop.
double cyclesOf(double seconds, const Curve& hz);

// A partial of a struck body: frequency ratio to the fundamental, gain, and
// decay time constant in seconds.
struct Partial {
    double ratio;
    double gain;
    double decay;
};

// A struck body (bar, bell, wood) at pitch `hz`.
Signal strikeBody(double seconds, const Curve& hz, std::span<const Partial> partials,
                  double attack);

}  // namespace ff::soundgen
