/*
 * Builds sound pieces at two scales. Small events come from makers, which draw their own pitch,
 * length or gain when called, while scatter picks the start times and mixes the results into a
 * longer signal. Beds and swooshes begin as noise that is then filtered. Random choices come from
 * the Rng passed in, so the order and number of draws decide the result.
 */
#include "clips/textures.h"

#include <algorithm>

#include "synth/envelope.h"
#include "synth/instruments.h"
#include "synth/loop.h"
#include "synth/oscillator.h"
#include "synth/sequence.h"

namespace ff::soundgen {

namespace {
// Filters settle within this before the part of a bed that is kept.
constexpr double kSettle = 0.1;
constexpr double kLongestSeamFade = 0.25;
}  // namespace

Signal bubble(double hz, double seconds, double rise) {
    return struckTone(
        seconds, [=](double t) { return hz * (1.0 + rise * t / seconds); }, 0.002, seconds / 4.0);
}

void scatter(Signal& out, Rng& rng, const Scatter& where, const EventMaker& make) {
    // Only accepted times count, so density decides where events fall but not how many there are.
    // It must be above zero somewhere in the range, or the loop never ends.
    for (int placed = 0; placed < where.count;) {
        double t = rng.range(where.from, where.to);
        if (rng.uniform() >= where.density(t)) continue;
        mix(out, make(rng, t), t, 1.0, where.edge);
        ++placed;
    }
}

EventMaker bubbles(const Bubbles& spread, Curve pitch) {
    // Captured by copy, because the maker is called after this function has returned.
    return [=](Rng& rng, double at) {
        // One draw after another: the order of arguments is not fixed in C++.
        auto draw = [&](Bubbles::Range r) { return rng.range(r.lo, r.hi); };
        double hz = draw(spread.hz) * pitch(at);
        double seconds = draw(spread.seconds);
        double rise = draw(spread.rise);
        Signal b = bubble(hz, seconds, rise);
        scale(b, draw(spread.gain));
        return b;
    };
}

EventMaker sparkles(int lowKey, int highKey, double gainLo, double gainHi) {
    return [=](Rng& rng, double) {
        constexpr int kPentatonic[] = {0, 2, 4, 7, 9};
        int key;
        do {
            // The added 1.0 lets the truncated draw reach highKey. Key 84 gives 0 and stays, while
            // 85 gives 1 and is drawn again, so the range must hold at least one scale note.
            key = lowKey + static_cast<int>(rng.range(0.0, highKey - lowKey + 1.0));
        } while (std::find(std::begin(kPentatonic), std::end(kPentatonic), key % 12) ==
                 std::end(kPentatonic));
        return twinkle(keyToHz(key), 0.0, rng.range(gainLo, gainHi));
    };
}

EventMaker ticks(double gainLo, double gainHi) {
    return [=](Rng& rng, double) {
        Signal g = grain(rng.range(0.001, 0.004), rng);
        scale(g, rng.range(gainLo, gainHi));
        return g;
    };
}

Signal noiseLoop(double seconds, Rng& rng, Noise kind, std::initializer_list<Stage> colour) {
    double fade = std::min(kLongestSeamFade, seconds / 2.0);
    // For 1.5 s this makes 0.1 + 1.5 + 0.25 = 1.85 s: the first 0.1 s is cut after filtering, and
    // the last 0.25 s is blended into the head.
    Signal bed = noise(kSettle + seconds + fade, rng, kind);
    filter(bed, colour);
    bed.erase(bed.begin(), bed.begin() + static_cast<std::ptrdiff_t>(samplesFor(kSettle)));
    return crossfadeLoop(bed, seconds);
}

Signal glidingNoise(double seconds, Rng& rng, const Glide& glide, double attack, double release) {
    Signal out = noise(seconds, rng, Noise::Pink);
    filter(
        out, Pass::Band,
        [glide](double t) { return sweep(t, glide.fromHz, glide.toHz, glide.glideSeconds); },
        glide.q);
    shape(out, [=](double t) { return swell(t, seconds, attack, release); });
    return out;
}

void ringOut(Signal& s, const Room& room, double fadeSeconds) {
    reverb(s, room, Edge::Clip);
    const double length = durationOf(s);
    // Time is measured back from the end, which turns the rise into a fade-out.
    shape(s, [=](double t) { return rise(length - t, fadeSeconds); });
}

}  // namespace ff::soundgen
