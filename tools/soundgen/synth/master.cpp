#include "synth/master.h"

#include <cmath>
#include <numeric>

#include "synth/envelope.h"
#include "synth/filter.h"

namespace ff::soundgen {

namespace {
constexpr double kDcCutoff = 25.0;
constexpr double kFadeIn = 0.002, kFadeOut = 0.012;
}  // namespace

void master(Signal& s, ClipKind kind, double peakDb) {
    if (s.empty()) return;
    if (kind == ClipKind::Effect) {
        filter(s, Pass::High, kDcCutoff);
        double length = durationOf(s);
        shape(s, [&](double t) { return swell(t, length, kFadeIn, kFadeOut); });
    } else {
        // A loop is periodic already, so taking out its mean leaves the seam intact.
        double mean = std::accumulate(s.begin(), s.end(), 0.0) / static_cast<double>(s.size());
        for (float& x : s) x = static_cast<float>(x - mean);
    }
    float peak = peakOf(s);
    if (peak <= 0.0f) return;
    scale(s, std::pow(10.0, peakDb / 20.0) / peak);
}

}  // namespace ff::soundgen
