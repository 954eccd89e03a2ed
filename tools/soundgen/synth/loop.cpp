/*
 * Makes the end of a sound run on into its start, by blending a tail, by fitting whole cycles, or
 * by running state round beforehand.
 */
#include "synth/loop.h"

#include <cmath>
#include <stdexcept>

namespace ff::soundgen {

Signal crossfadeLoop(const Signal& s, double seconds) {
    std::size_t length = samplesFor(seconds);
    if (s.size() <= length) throw std::invalid_argument("crossfadeLoop needs a tail to fade in");
    // Capped at the loop length, so a long tail never writes past the end of `out`.
    std::size_t fade = std::min(s.size() - length, length);
    Signal out(s.begin(), s.begin() + static_cast<std::ptrdiff_t>(length));
    for (std::size_t i = 0; i < fade; ++i) {
        double k = 0.5 * kPi * static_cast<double>(i) / static_cast<double>(fade);
        // At i = 0 the output is s[length], the sample that followed the loop's last one.
        out[i] = static_cast<float>(s[i] * std::sin(k) + s[length + i] * std::cos(k));
    }
    return out;
}

Signal loopTone(double seconds, const Curve& hz, const Curve& amp, const Wave& wave) {
    double cycles = cyclesOf(seconds, hz);
    // 330.4 cycles become 330, a factor of about 0.9988; a very low pitch still gets one full
    // cycle.
    double fit = std::max(1.0, std::round(cycles)) / cycles;
    return tone(
        seconds, [&](double t) { return hz(t) * fit; }, amp, wave);
}

void processLooped(Signal& loop, double memorySeconds, const std::function<float(float)>& step) {
    if (loop.empty()) return;
    // A 0.1 s loop with 0.25 s of memory takes three silent turns.
    auto turns = static_cast<int>(std::ceil(memorySeconds / durationOf(loop)));
    for (int turn = 0; turn < turns; ++turn)
        for (float x : loop) step(x);
    for (float& x : loop) x = step(x);
}

}  // namespace ff::soundgen
