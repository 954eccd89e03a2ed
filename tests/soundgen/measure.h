#pragma once
// Measurements that stand in for listening.
#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

namespace ff::test {

// Samples as fractions of full scale.
std::vector<double> toUnit(std::span<const std::int16_t> samples);
std::vector<double> toUnit(std::span<const float> samples);

double rms(std::span<const double> x);
double peak(std::span<const double> x);
double mean(std::span<const double> x);

// How sharply the loop turns where its last sample meets its first, in
// units of how it turns at the samples around the seam: about 1 for a
// seamless loop, large for a click.
double seamJump(std::span<const double> loop);

// Start times (seconds) of the separate sound events: where the 5 ms level
// climbs over half the loudest level after having fallen under a fifth.
std::vector<double> onsets(std::span<const double> x, int sampleRate);

// Rough pitch of the stretch from `from` for `seconds`, by zero crossings.
double pitchAt(std::span<const double> x, int sampleRate, double from, double seconds);

}  // namespace ff::test
