/*
 * Reads tones from a table holding one cycle of a wave. A pitch curve is turned into a step per
 * sample and added to a running phase, so the wave stays continuous while the pitch moves. Held
 * and struck tones use one such phase, and struck bodies run one for each partial and add the
 * results.
 */
#include "synth/oscillator.h"

#include <cmath>

#include "synth/envelope.h"

namespace ff::soundgen {

namespace {

// Below this a partial is under the last bit of a 16-bit sample.
constexpr double kInaudible = 1e-5;
// Partials may still be ringing when the buffer ends, so strikeBody closes with this short fade.
constexpr double kTailFade = 0.02;

// Moves `phase` on by `step` (under one cycle), kept within [0, 1).
void advance(double& phase, double step) {
    phase += step;
    if (phase >= 1.0) phase -= 1.0;
}

}  // namespace

Wave::Wave(std::initializer_list<double> harmonics) {
    double peak = 0.0;
    // The extra entry repeats the start of the cycle, so at() can read its right-hand neighbour
    // without wrapping.
    std::array<double, kSize + 1> raw{};
    for (std::size_t i = 0; i <= kSize; ++i) {
        double x = 2.0 * kPi * static_cast<double>(i) / kSize;
        int n = 1;
        for (double a : harmonics) raw[i] += a * std::sin(n++ * x);
        peak = std::max(peak, std::abs(raw[i]));
    }
    // Scaled so that the highest point is 1, whatever the harmonics add up to. At least one of
    // them must be non-zero.
    for (std::size_t i = 0; i <= kSize; ++i) table_[i] = static_cast<float>(raw[i] / peak);
}

float Wave::at(double phase) const {
    // A phase of 0.25 lands on entry 1024; a phase of 1 or more would read past the table.
    double pos = phase * kSize;
    int i = static_cast<int>(pos);
    auto frac = static_cast<float>(pos - i);
    return table_[i] + (table_[i + 1] - table_[i]) * frac;
}

const Wave& Wave::sine() {
    static const Wave wave{1.0};
    return wave;
}

Signal tone(double seconds, const Curve& hz, const Curve& amp, const Wave& wave) {
    Signal out(samplesFor(seconds));
    std::vector<double> pitch = sampleCurve(hz, out.size());
    std::vector<double> gain = sampleCurve(amp, out.size());
    double phase = 0.0;
    for (std::size_t i = 0; i < out.size(); ++i) {
        out[i] = static_cast<float>(gain[i] * wave.at(phase));
        advance(phase, pitch[i] / kSampleRate);
    }
    return out;
}

Signal struckTone(double seconds, const Curve& hz, double attack, double decay, const Wave& wave) {
    return tone(
        seconds, hz, [=](double t) { return strike(t, seconds, attack, decay); }, wave);
}

double cyclesOf(double seconds, const Curve& hz) {
    double cycles = 0.0;
    // Sums the pitch at each sample: 220 Hz over 1.5 s gives 330 cycles.
    for (std::size_t i = 0, n = samplesFor(seconds); i < n; ++i) cycles += hz(secondsAt(i));
    return cycles / kSampleRate;
}

Signal strikeBody(double seconds, const Curve& hz, std::span<const Partial> partials,
                  double attack) {
    Signal out(samplesFor(seconds));
    std::vector<double> pitch = sampleCurve(hz, out.size());
    const Wave& sine = Wave::sine();
    for (const Partial& p : partials) {
        double phase = 0.0, gain = p.gain;
        // Multiplying by this once per sample brings the gain to 1/e after `decay` seconds,
        // without an exp call for each sample.
        const double fall = std::exp(-1.0 / (p.decay * kSampleRate));
        for (std::size_t i = 0; i < out.size() && gain > kInaudible; ++i) {
            double step = pitch[i] * p.ratio / kSampleRate;
            // Partials above what the rate can carry are left out rather than folded down.
            if (step >= 0.45) break;
            out[i] += static_cast<float>(gain * sine.at(phase));
            advance(phase, step);
            gain *= fall;
        }
    }
    shape(out, [&](double t) { return rise(t, attack) * rise(seconds - t, kTailFade); });
    return out;
}

}  // namespace ff::soundgen
