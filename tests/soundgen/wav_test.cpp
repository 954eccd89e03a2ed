// Writing clips as 16-bit mono WAV files.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <stdexcept>

#include "soundgen/wav_reader.h"
#include "support/test_support.h"
#include "synth/wav.h"

namespace ff::test {
namespace {

using soundgen::encodeWav;
using soundgen::Signal;

TEST(Wav, HeaderDescribesMono16BitPcmAtTheGivenRate) {
    for (int rate : {44100, 22050}) {
        SCOPED_TRACE(rate);
        std::vector<std::uint8_t> bytes = encodeWav(Signal(101, 0.25f), rate);
        // The 44 header bytes are 12 for RIFF, 24 for the fmt chunk and 8 for the data chunk's tag
        // and size; 101 two-byte samples bring the file to 246.
        ASSERT_EQ(bytes.size(), 44u + 2u * 101u);
        std::optional<WavFile> wav = parseWav(bytes);
        ASSERT_TRUE(wav);
        EXPECT_EQ(wav->format, 1);
        EXPECT_EQ(wav->channels, 1);
        EXPECT_EQ(wav->sampleRate, static_cast<std::uint32_t>(rate));
        EXPECT_EQ(wav->byteRate, static_cast<std::uint32_t>(rate) * 2u);
        EXPECT_EQ(wav->blockAlign, 2);
        EXPECT_EQ(wav->bitsPerSample, 16);
        EXPECT_EQ(wav->samples.size(), 101u);
    }
}

// A data chunk of size 0 still counts as found, so parseWav returns a WavFile with no samples
// instead of nothing.
TEST(Wav, EmptyClipIsStillAValidFile) {
    std::optional<WavFile> wav = parseWav(encodeWav({}));
    ASSERT_TRUE(wav);
    EXPECT_TRUE(wav->samples.empty());
}

TEST(Wav, SamplesAreRoundedAndHeldAtFullScale) {
    // Beyond full scale must stay at the limit, never wrap round to the other sign.
    struct Case {
        float in;
        std::int16_t out;
    } cases[] = {{0.0f, 0},
                 {1.0f, 32767},
                 {-1.0f, -32767},
                 {0.5f, 16384},
                 {-0.5f, -16384},
                 {1.7f, 32767},
                 {-3.0f, -32767},
                 {1.0f / 32767.0f, 1},
                 {std::numeric_limits<float>::infinity(), 32767},
                 {std::numeric_limits<float>::quiet_NaN(), 0}};
    Signal s;
    for (const Case& c : cases) s.push_back(c.in);
    std::optional<WavFile> wav = parseWav(encodeWav(s));
    ASSERT_TRUE(wav);
    // Input and output are matched by index below, so the counts must agree before the loop.
    ASSERT_EQ(wav->samples.size(), s.size());
    for (std::size_t i = 0; i < s.size(); ++i) {
        SCOPED_TRACE(cases[i].in);
        EXPECT_EQ(wav->samples[i], cases[i].out);
    }
}

TEST(Wav, WritesTheFileAndReportsWhenItCannot) {
    TempDir dir;
    soundgen::writeWav(dir.file("tone.wav"), Signal{0.1f, -0.1f, 0.2f});
    std::optional<WavFile> wav = parseWav(readBytes(dir.file("tone.wav")));
    ASSERT_TRUE(wav);
    // 0.1 * 32767 = 3276.7 rounds up and 0.2 * 32767 = 6553.4 rounds down.
    EXPECT_EQ(wav->samples, (std::vector<std::int16_t>{3277, -3277, 6553}));

    // The folder "missing" is not created under the fresh directory, so the file cannot be opened.
    EXPECT_THROW(soundgen::writeWav(dir.file("missing/tone.wav"), Signal{0.0f}),
                 std::runtime_error);
}

}  // namespace
}  // namespace ff::test
