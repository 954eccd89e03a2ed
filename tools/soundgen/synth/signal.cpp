/*
 * Samples curves and works on sample buffers in place; no function here changes a buffer's length,
 * so `out` must be sized before mixing.
 */
#include "synth/signal.h"

#include <algorithm>
#include <cmath>

namespace ff::soundgen {

std::vector<double> sampleCurve(const Curve& curve, std::size_t count) {
    constexpr std::size_t kStride = 16;
    std::vector<double> out(count);
    double from = curve(0.0);
    for (std::size_t at = 0; at < count; at += kStride) {
        // The last segment may aim past the end, keeping its full-stride slope: with `count` 20
        // the curve is read at samples 0, 16 and 32.
        double to = curve(secondsAt(at + kStride));
        for (std::size_t i = at; i < std::min(count, at + kStride); ++i)
            out[i] = from + (to - from) * static_cast<double>(i - at) / kStride;
        from = to;
    }
    return out;
}

void mix(Signal& out, const Signal& event, double atSeconds, double gain, Edge edge) {
    if (out.empty()) return;
    std::size_t at = samplesFor(atSeconds);
    for (std::size_t i = 0; i < event.size(); ++i) {
        std::size_t j = at + i;
        if (j >= out.size()) {
            if (edge == Edge::Clip) return;
            // Modulo, not one subtraction, because a long event can go round more than once: in
            // 100 samples, index 250 lands on 50.
            j %= out.size();
        }
        out[j] += static_cast<float>(event[i] * gain);
    }
}

void scale(Signal& s, double gain) {
    for (float& x : s) x = static_cast<float>(x * gain);
}

void shape(Signal& s, const Curve& gain) {
    for (std::size_t i = 0; i < s.size(); ++i) s[i] *= static_cast<float>(gain(secondsAt(i)));
}

float peakOf(const Signal& s) {
    float p = 0.0f;
    for (float x : s) p = std::max(p, std::abs(x));
    return p;
}

}  // namespace ff::soundgen
