/*
 * Turns samples into numbers that a test can set limits on: level, offset, the smoothness of a
 * loop's seam, the starts of sounds and their pitch. Clips are first converted to doubles as
 * fractions of full scale by toUnit, and the other functions read that form without changing it.
 * The seam and onset measurements are built on rms and compare a clip with itself, so they hardly
 * depend on how loud it is. Nothing is kept between calls.
 */
#include "soundgen/measure.h"

#include <algorithm>
#include <cmath>
#include <numeric>

namespace ff::test {

std::vector<double> toUnit(std::span<const std::int16_t> samples) {
    std::vector<double> out;
    // Dividing by 32768 puts the lowest 16-bit value at exactly -1 and the highest, 32767, just
    // below 1.
    for (std::int16_t s : samples) out.push_back(s / 32768.0);
    return out;
}

std::vector<double> toUnit(std::span<const float> samples) {
    return {samples.begin(), samples.end()};
}

double rms(std::span<const double> x) {
    // Silence is the answer for an empty clip; dividing by its size would give NaN.
    if (x.empty()) return 0.0;
    return std::sqrt(std::inner_product(x.begin(), x.end(), x.begin(), 0.0) /
                     static_cast<double>(x.size()));
}

double peak(std::span<const double> x) {
    double p = 0.0;
    for (double v : x) p = std::max(p, std::abs(v));
    return p;
}

double mean(std::span<const double> x) {
    if (x.empty()) return 0.0;
    return std::accumulate(x.begin(), x.end(), 0.0) / static_cast<double>(x.size());
}

double seamJump(std::span<const double> loop) {
    // Second differences: how far each sample strays from the straight line
    // through its neighbours. A step stands out in them even in bright noise.
    constexpr std::size_t kAround = 441;  // 10 ms either side
    // The loop has to be longer than kAround, since the first index below is n - kAround in
    // unsigned arithmetic.
    const std::size_t n = loop.size();
    auto at = [&](std::size_t i) { return loop[i % n]; };
    auto bend = [&](std::size_t i) { return at(i + 2) - 2.0 * at(i + 1) + at(i); };
    std::vector<double> typical;
    // Stops before n - 3 and the next loop starts at 1, so none of these bends reaches across the
    // seam and a click cannot raise the level it is compared with.
    for (std::size_t i = n - kAround; i < n - 3; ++i) typical.push_back(bend(i));
    for (std::size_t i = 1; i < kAround; ++i) typical.push_back(bend(i));
    // Only these two bends span the seam: from n - 2 it takes the last two samples and the first,
    // from n - 1 the last sample and the first two.
    double seam = std::max(std::abs(bend(n - 2)), std::abs(bend(n - 1)));
    return seam / (rms(typical) + 1.0 / 32768.0);  // a bit of rounding is never a click
}

std::vector<double> onsets(std::span<const double> x, int sampleRate) {
    // 5 ms: 220 samples at 44100. A remainder shorter than a window is left out.
    std::size_t window = static_cast<std::size_t>(sampleRate) / 200;
    std::vector<double> level;
    for (std::size_t at = 0; at + window <= x.size(); at += window)
        level.push_back(rms(x.subspan(at, window)));
    double loudest = peak(level);
    std::vector<double> out;
    // Two thresholds keep a wavering sound from counting twice: after a start, the level must drop
    // below 0.2 of the loudest before another can count. A dip to 0.3 and back up stays the same
    // event. Starting as quiet lets a sound in the very first window count.
    bool quiet = true;
    for (std::size_t w = 0; w < level.size(); ++w) {
        if (quiet && level[w] > 0.5 * loudest) {
            out.push_back(static_cast<double>(w * window) / sampleRate);
            quiet = false;
        } else if (level[w] < 0.2 * loudest) {
            quiet = true;
        }
    }
    return out;
}

double pitchAt(std::span<const double> x, int sampleRate, double from, double seconds) {
    auto begin = static_cast<std::size_t>(from * sampleRate);
    auto end = std::min(x.size(), begin + static_cast<std::size_t>(seconds * sampleRate));
    int crossings = 0;
    for (std::size_t i = begin + 1; i < end; ++i)
        if ((x[i - 1] < 0.0) != (x[i] < 0.0)) ++crossings;
    // A wave crosses zero twice in each cycle: 44 crossings in 0.05 seconds are 440 Hz.
    return crossings / (2.0 * seconds);
}

}  // namespace ff::test
