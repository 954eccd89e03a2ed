// The synthesis pieces: filters, loops, envelopes, noise, notes, mastering.
#include <gtest/gtest.h>

#include <cmath>
#include <stdexcept>

#include "soundgen/measure.h"
#include "synth/envelope.h"
#include "synth/filter.h"
#include "synth/loop.h"
#include "synth/master.h"
#include "synth/noise.h"
#include "synth/oscillator.h"
#include "synth/reverb.h"
#include "synth/sequence.h"

namespace ff::test {
namespace {

using namespace ff::soundgen;

// At this amplitude of 0.5 a steady sine has a level of about 0.354, the figure to hold the limits
// below against.
Signal sine(double hz, double seconds) {
    return tone(seconds, constant(hz), constant(0.5));
}

// A filter starts from rest and needs a moment to settle, which would blur a measurement over the
// whole signal.
double tail(const Signal& s) {  // level of the second half, past any settling
    std::vector<double> x = toUnit(s);
    return rms(std::span(x).subspan(x.size() / 2));
}

TEST(Filter, PassesAndStopsTheRightBands) {
    // The range lo to hi is for the gain at the probe frequency. The flat filters pass or stop
    // tones far from the cutoff and let about 0.71 through right at it; the band pass is probed at
    // its centre and two octaves to either side.
    struct Case {
        Pass pass;
        double cutoff, q, probe, lo, hi;
    } cases[] = {
        {Pass::Low, 1000, kFlatQ, 100, 0.95, 1.05},   {Pass::Low, 1000, kFlatQ, 1000, 0.65, 0.75},
        {Pass::Low, 1000, kFlatQ, 8000, 0.0, 0.03},   {Pass::High, 1000, kFlatQ, 100, 0.0, 0.02},
        {Pass::High, 1000, kFlatQ, 8000, 0.95, 1.05}, {Pass::Band, 1000, 2.0, 1000, 0.95, 1.05},
        {Pass::Band, 1000, 2.0, 250, 0.0, 0.2},       {Pass::Band, 1000, 2.0, 4000, 0.0, 0.2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << static_cast<int>(c.pass) << " " << c.cutoff
                                        << " Hz, probe " << c.probe << " Hz");
        Signal s = sine(c.probe, 0.4);
        double before = tail(s);
        filter(s, c.pass, c.cutoff, c.q);
        // Dividing by the level before filtering takes the tone's own loudness out, leaving the
        // filter's gain alone.
        double gain = tail(s) / before;
        EXPECT_GE(gain, c.lo);
        EXPECT_LE(gain, c.hi);
    }
}

TEST(Filter, AMovingCutoffFollowsItsCurve) {
    // A low pass opening from 200 Hz to 8 kHz lets a 3 kHz tone through only at the end.
    Signal s = sine(3000, 1.0);
    filter(
        s, Pass::Low, [](double t) { return sweep(t, 200.0, 8000.0, 1.0); }, kFlatQ);
    std::vector<double> x = toUnit(s);
    // From 0.1 to 0.2 seconds the cutoff is still at about 420 Hz or lower, far below the tone.
    // During the last 0.1 seconds it goes from about 5500 to 8000 Hz, and most of the 0.354 comes
    // through.
    EXPECT_LT(rms(std::span(x).subspan(4410, 4410)), 0.02);
    EXPECT_GT(rms(std::span(x).subspan(x.size() - 4410)), 0.3);
}

TEST(Loop, WrappedFilteringKeepsALoopSeamless) {
    // 440 Hz fits 44 whole cycles into 0.1 s: a perfect loop before filtering.
    Signal wrapped = sine(440, 0.1), clipped = wrapped;
    // Checks the starting point first, so that a poor seam later can be put down to the filtering.
    ASSERT_LT(seamJump(toUnit(wrapped)), 1.5);
    // The two calls differ in nothing but the edge mode, so any difference between the seams comes
    // from it.
    filter(wrapped, Pass::Low, 500.0, kFlatQ, Edge::Wrap);
    filter(clipped, Pass::Low, 500.0, kFlatQ, Edge::Clip);
    EXPECT_LT(seamJump(toUnit(wrapped)), 1.5);
    // Filtering from rest leaves the start out of step with the end.
    EXPECT_GT(seamJump(toUnit(clipped)), 4.0);
}

TEST(Loop, CrossfadeJoinsNoiseWithoutAClickOrADip) {
    Rng rng(7);
    // The bed is 0.3 seconds longer than the loop wanted. That surplus is what gets faded in, and
    // it sets the length of the faded stretch measured below.
    Signal bed = noise(1.3, rng, Noise::White);
    filter(bed, Pass::Low, 2000.0);
    Signal loop = crossfadeLoop(bed, 1.0);
    ASSERT_EQ(loop.size(), samplesFor(1.0));
    std::vector<double> x = toUnit(loop);
    EXPECT_LT(seamJump(x), 4.0);
    // Equal-power fading keeps the level through the faded stretch.
    double faded = rms(std::span(x).subspan(0, samplesFor(0.3)));
    // From 0.4 to 0.9 seconds, clear of the fade, as the level to compare with.
    double plain = rms(std::span(x).subspan(samplesFor(0.4), samplesFor(0.5)));
    EXPECT_NEAR(faded / plain, 1.0, 0.15);

    // Source and loop are equally long here, so nothing is left over to fade with, and that is
    // refused.
    EXPECT_THROW(crossfadeLoop(Signal(100), secondsAt(100)), std::invalid_argument);
}

TEST(Loop, LoopToneMeetsItsOwnStart) {
    // 443.3 Hz does not fit a whole number of cycles into one second.
    Curve hz = [](double t) { return 443.3 * (1.0 + 0.05 * lfo(t, 3.0)); };
    Signal fitted = loopTone(1.0, hz, constant(0.5));
    Signal plain = tone(1.0, hz, constant(0.5));
    EXPECT_LT(seamJump(toUnit(fitted)), 1.5);
    EXPECT_GT(seamJump(toUnit(plain)), 4.0);
    // Closing the loop may only nudge the pitch. The nearest whole number of cycles in one second
    // is 443, which is 0.3 Hz away and inside the tolerance.
    EXPECT_NEAR(pitchAt(toUnit(fitted), kSampleRate, 0.0, 1.0), 443.3, 1.0);
}

TEST(Loop, EventsAndEchoesPastTheEndCarryRoundOnlyWhenWrapped) {
    struct Case {
        Edge edge;
        float atStart;
    } cases[] = {{Edge::Wrap, 1.0f}, {Edge::Clip, 0.0f}};
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.edge));
        Signal loop(100);
        // Ten samples starting at 95: five fill 95 to 99, and the other five land on 0 to 4 when
        // wrapped or are dropped when clipped. Sample 5 must stay untouched either way.
        mix(loop, Signal(10, 1.0f), secondsAt(95), 1.0, c.edge);
        EXPECT_EQ(loop[99], 1.0f);
        EXPECT_EQ(loop[0], c.atStart);
        EXPECT_EQ(loop[4], c.atStart);
        EXPECT_EQ(loop[5], 0.0f);
    }
    // A room's echoes of a tap near the end of a loop ring on at its start.
    Signal room(samplesFor(1.0));
    // A single tap 100 samples before the end. The tap itself lies far from the first 0.1 seconds,
    // so any level found there has to be echoes carried round.
    room[room.size() - 100] = 1.0f;
    reverb(room, {0.5, 0.3, 0.5}, Edge::Wrap);
    EXPECT_GT(rms(toUnit(std::span<const float>(room).subspan(0, samplesFor(0.1)))), 1e-4);
}

TEST(Envelope, EveryShapeStartsAndEndsInSilence) {
    struct Case {
        const char* name;
        Curve shape;
        double length;
    } cases[] = {
        {"strike", [](double t) { return strike(t, 0.5, 0.01, 0.2); }, 0.5},
        {"swell", [](double t) { return swell(t, 0.5, 0.1, 0.2); }, 0.5},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(c.shape(0.0), 0.0);
        // The end is computed in floating point and may miss zero by a rounding error, while the
        // start must be exactly zero.
        EXPECT_NEAR(c.shape(c.length), 0.0, 1e-12);
        double top = 0.0;
        for (double t = 0.0; t < c.length; t += 0.001) top = std::max(top, c.shape(t));
        // The peak is looked for in steps of 1 ms and can fall between two of them, hence the
        // tolerance.
        EXPECT_NEAR(top, 1.0, 0.05);
    }
    // The sweep moves by equal ratios, not equal steps, so half way from 200 to 800 is 400 and not
    // 500. Past its length it holds the final value.
    EXPECT_DOUBLE_EQ(sweep(0.0, 200.0, 800.0, 1.0), 200.0);
    EXPECT_DOUBLE_EQ(sweep(0.5, 200.0, 800.0, 1.0), 400.0);  // an octave at half way
    EXPECT_DOUBLE_EQ(sweep(2.0, 200.0, 800.0, 1.0), 800.0);
}

TEST(Noise, SameSeedSameNoiseAndPinkIsDarker) {
    // Separate generators with the same seed, because drawing twice from one would carry on with
    // its sequence instead of repeating it.
    Rng a(42), b(42), c(43);
    Signal na = noise(0.5, a, Noise::White), nb = noise(0.5, b, Noise::White);
    EXPECT_EQ(na, nb);
    EXPECT_NE(na, noise(0.5, c, Noise::White));
    Rng r(5);
    std::vector<double> white = toUnit(noise(1.0, r, Noise::White));
    EXPECT_LE(peak(white), 1.0);
    EXPECT_NEAR(mean(white), 0.0, 0.01);
    // The part of the level that lies above 5 kHz. Being a ratio, it lets pink and white be
    // compared even if their overall levels differ.
    auto brightShare = [](Noise kind) {
        Rng r(9);
        Signal s = noise(1.0, r, kind);
        double all = tail(s);
        filter(s, Pass::High, 5000.0);
        return tail(s) / all;
    };
    EXPECT_LT(brightShare(Noise::Pink), 0.5 * brightShare(Noise::White));
}

TEST(Sequence, NotesSoundAtTheirBeatAndPitch) {
    EXPECT_DOUBLE_EQ(keyToHz(69), 440.0);
    EXPECT_NEAR(keyToHz(60), 261.626, 0.001);
    Signal out(samplesFor(2.0));
    // The instrument handed to play. Its 5 ms fades give each note a clear start without a click,
    // which onsets relies on.
    auto sine = [](double hz, double seconds, double velocity) {
        return tone(seconds, constant(hz),
                    [=](double t) { return velocity * swell(t, seconds, 0.005, 0.005); });
    };
    // At 120 beats a minute a beat lasts half a second, so a note on beat 1 starts at 0.5 and, one
    // beat long, ends at 1.0. The pitch is measured from 0.6 to 0.9, well inside it.
    play(out, Tempo{120.0}, {{1.0, 69, 1.0, 0.8}}, sine, 1.0, Edge::Clip);
    std::vector<double> x = toUnit(out);
    std::vector<double> starts = onsets(x, kSampleRate);
    ASSERT_EQ(starts.size(), 1u);
    EXPECT_NEAR(starts[0], 0.5, 0.01);
    EXPECT_NEAR(pitchAt(x, kSampleRate, 0.6, 0.3), 440.0, 5.0);
}

TEST(Master, EffectsGetCleanEdgesAndLoopsKeepTheirSeam) {
    // A tone pushed 0.3 off centre, so that mastering has an offset to remove.
    auto offsetTone = [] {
        Signal s = sine(300, 0.5);
        for (float& x : s) x += 0.3f;
        return s;
    };
    Signal effect = offsetTone();
    master(effect, ClipKind::Effect, -6.0);
    std::vector<double> e = toUnit(effect);
    // -6 dB is about 0.501 of full scale, and the loudest sample must land there after everything
    // else has been done.
    EXPECT_NEAR(peak(e), std::pow(10.0, -6.0 / 20.0), 1e-6);
    // Looser than the limit for the loop below, since shaping the edges of an effect can leave a
    // little offset behind, while a loop's edges are left alone.
    EXPECT_LT(std::abs(mean(e)), 0.01);
    EXPECT_EQ(e.front(), 0.0);
    EXPECT_LT(std::abs(e.back()), 1e-3);

    // 300 Hz fits 150 cycles into 0.5 s: a loop, which must be left to run into itself.
    Signal loop = offsetTone();
    master(loop, ClipKind::HeldLoop, -6.0);
    std::vector<double> l = toUnit(loop);
    EXPECT_NEAR(peak(l), std::pow(10.0, -6.0 / 20.0), 1e-6);
    EXPECT_LT(std::abs(mean(l)), 1e-6);
    EXPECT_LT(seamJump(l), 1.5);
}

}  // namespace
}  // namespace ff::test
