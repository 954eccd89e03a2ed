// Audio sources on the headless device: how long they play, restarts,
// loops, volume and mute, stopping; clips read from WAV headers.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>

#include "platform/audio/audio_clip.h"
#include "platform/audio/audio_source.h"
#include "platform/audio/headless_audio.h"
#include "platform/base/log.h"
#include "platform/base/time.h"
#include "platform/headless/headless.h"
#include "platform/scene/node.h"
#include "support/test_support.h"

namespace ff::test {
namespace {

using ::testing::HasSubstr;

// wavBytes states this rate in the files it makes, so a clip lasts its frames divided by it: the
// default 22050 frames give 0.5 s, which is eight engine frames of kFrame.
constexpr std::uint32_t kRate = 44100;
// Frames of a sixteenth of a second add up exactly.
constexpr float kFrame = 0.0625f;

// Low byte first, as WAV and Ogg store numbers: 44100 is 0xAC44 and goes out as 44 AC. Bits above
// the sixteenth are dropped.
void put16(std::string& s, std::uint32_t v) {
    s += static_cast<char>(v & 0xff);
    s += static_cast<char>((v >> 8) & 0xff);
}
void put32(std::string& s, std::uint32_t v) {
    put16(s, v & 0xffff);
    put16(s, v >> 16);
}

// The defaults describe a valid file of half a second, so a case names just the field it bends.
// Designated initializers must follow the order of declaration here.
struct WavLayout {
    std::uint32_t frames = kRate / 2;
    std::uint32_t format = 1;
    std::uint32_t channels = 1;
    std::uint32_t bits = 16;
    // Both the stated size of the format chunk and the number of its bytes kept. Only 16 bytes are
    // built, so a larger value would state more than is written.
    std::uint32_t fmtSize = 16;
    std::uint32_t statedDataBytes = 0;  // 0: the real size
    bool withData = true;
};

// A silent WAV file, with an extra chunk before the format as some writers make.
std::string wavBytes(const WavLayout& w) {
    // Bytes of one frame over its channels. Multiplying first matters for odd sizes: stereo 24 bit
    // gives 2 * 24 / 8 = 6, while mono 12 bit truncates to 1.
    std::uint32_t block = w.channels * w.bits / 8;
    std::string body = "WAVE";
    body += "LIST";
    // The odd size is deliberate: RIFF chunks start on even offsets, so a reader that skips 3
    // bytes instead of 4 misses the format chunk.
    put32(body, 3);
    body += std::string(4, '\0');  // 3 bytes and the pad byte
    body += "fmt ";
    put32(body, w.fmtSize);
    // Built apart from the body so that it can be cut: the fields add up to 2 + 2 + 4 + 4 + 2 + 2
    // = 16 bytes, and a fmtSize of 14 loses the bits per sample.
    std::string fmt;
    put16(fmt, w.format);
    put16(fmt, w.channels);
    put32(fmt, kRate);
    put32(fmt, kRate * block);
    put16(fmt, block);
    put16(fmt, w.bits);
    body += fmt.substr(0, w.fmtSize);
    if (w.withData) {
        std::uint32_t bytes = w.frames * block;
        body += "data";
        // Only the stated number changes; the sound bytes that follow keep their real count.
        put32(body, w.statedDataBytes ? w.statedDataBytes : bytes);
        body += std::string(bytes, '\0');
    }
    std::string file = "RIFF";
    put32(file, static_cast<std::uint32_t>(body.size()));
    return file + body;
}

// Creates the parent directory first, since a stream does not create one and would fail silently.
// The temporary stream closes at the end of its statement, so the file is complete when the caller
// goes on to read it.
void writeWav(const std::string& path, const WavLayout& w = {}) {
    std::filesystem::create_directories(std::filesystem::path(path).parent_path());
    std::ofstream(path, std::ios::binary) << wavBytes(w);
}

// Runs the engine in steps of kFrame on the headless device, whose played() and stopped() records
// show what the sources did. The tests make a source with speaker(), step time with h.frames() and
// compare the records.
class AudioSources : public ::testing::Test {
  protected:
    AudioSources() { writeWav(sounds.file("sounds/Beep.wav")); }
    // The log is shared between tests; clearing it here also drops whatever was logged while the
    // members were built.
    void SetUp() override { Log::clear(); }

    AudioSource* speaker() {
        Node* n = h.engine().createNode("Speaker");
        auto* s = n->add<AudioSource>();
        s->clip = AudioClip::load("Beep");
        return s;
    }
    HeadlessAudio& device() { return h.engine().headlessAudio(); }

    // The test's own sounds come first, then the fixtures.
    static std::vector<std::string> roots(const TempDir& sounds) {
        auto r = assetRoots("platform/fixtures");
        r.insert(r.begin(), sounds.path());
        return r;
    }

    // Must stay above h: members are initialized in the order of declaration, and h's initializer
    // reads both directories. Destruction runs the other way, so the engine goes before its
    // directories.
    TempDir sounds;
    TempDir data;
    Headless h{data.path(), 1, roots(sounds), kFrame};
};

TEST_F(AudioSources, APlayingSourceReportsPlayingForItsClipsLength) {
    AudioSource* s = speaker();
    ASSERT_NE(s->clip, nullptr);
    EXPECT_DOUBLE_EQ(s->clip->length, 0.5);
    s->play();
    // The end itself counts as finished: 7 * 0.0625 = 0.4375 is still inside the clip, 8 * 0.0625
    // = 0.5 is not.
    h.frames(7);  // 0.4375 s
    EXPECT_TRUE(s->isPlaying());
    h.frames(1);  // 0.5 s
    EXPECT_FALSE(s->isPlaying());
    ASSERT_EQ(device().played().size(), 1u);
    EXPECT_EQ(device().played()[0].clip, "Beep");
    // Running out is not a stop; the device records a stop only when a voice is cut short.
    EXPECT_TRUE(device().stopped().empty());
}

TEST_F(AudioSources, TheTimeScaleDoesNotStretchSound) {
    AudioSource* s = speaker();
    Time::setTimeScale(0);
    s->play();
    // With the scale at 0 scaled time stands still, yet eight frames of 0.0625 s still use up the
    // half second.
    h.frames(8);
    EXPECT_FALSE(s->isPlaying());
}

TEST_F(AudioSources, PlayingAgainRestartsFromTheBeginning) {
    AudioSource* s = speaker();
    s->play();
    h.frames(4);
    // Comes at 0.25 s, so the new end is 0.75 s. Without a restart the source would have fallen
    // silent at 0.5 s, before the next check at 0.6875 s.
    s->play();
    h.frames(7);  // 0.6875 s after the first start
    EXPECT_TRUE(s->isPlaying());
    h.frames(1);
    EXPECT_FALSE(s->isPlaying());
    EXPECT_EQ(device().played().size(), 2u);
    // The first voice was cut off by the restart.
    EXPECT_EQ(device().stopped().size(), 1u);
}

TEST_F(AudioSources, ALoopPlaysUntilStopped) {
    AudioSource* s = speaker();
    s->loop = true;
    s->play();
    // 2.5 s, five times the length of the clip.
    h.frames(40);
    EXPECT_TRUE(s->isPlaying());
    s->stop();
    EXPECT_FALSE(s->isPlaying());
    ASSERT_EQ(device().stopped().size(), 1u);
    EXPECT_DOUBLE_EQ(device().stopped()[0].at, 40 * kFrame);
    // Stopping a finished or stopped source records nothing.
    s->stop();
    EXPECT_EQ(device().stopped().size(), 1u);
}

TEST_F(AudioSources, VolumeAndMuteReachThePlayingVoice) {
    AudioSource* s = speaker();
    s->loop = true;
    h.frames(1);  // started, so it gets its frames
    s->play();
    VoiceId voice = 1;  // the engine's first
    s->volume = 0.25f;
    // The checks come after a frame because the source hands its volume to the voice while frames
    // run.
    h.frames(1);
    EXPECT_FLOAT_EQ(device().volumeOf(voice), 0.25f);
    s->mute = true;
    h.frames(1);
    EXPECT_FLOAT_EQ(device().volumeOf(voice), 0);
    // Mute only brings the voice down to volume 0; it keeps running and can be heard again later.
    EXPECT_TRUE(s->isPlaying());
    // Volumes above 1 are cut to 1 on the way to the device.
    s->volume = 3;
    s->mute = false;
    h.frames(1);
    EXPECT_FLOAT_EQ(device().volumeOf(voice), 1);
}

TEST_F(AudioSources, DisablingOrDeactivatingStopsIt) {
    AudioSource* s = speaker();
    s->play();
    s->setEnabled(false);
    EXPECT_FALSE(s->isPlaying());
    // Enabling does not resume the sound by itself: a start here would raise the count of played
    // voices above the two expected below.
    s->setEnabled(true);
    s->play();
    s->node()->setActive(false);
    EXPECT_FALSE(s->isPlaying());
    EXPECT_EQ(device().stopped().size(), 2u);
    // An inactive source does not start.
    s->play();
    EXPECT_EQ(device().played().size(), 2u);
    EXPECT_THAT(Log::texts().back(), HasSubstr("Cannot play a disabled audio source"));
}

TEST_F(AudioSources, ASceneSourcePlaysOnAwakeAtItsVolume) {
    ASSERT_TRUE(h.load("AudioSpeaker"));
    // No h.frames() call comes before this: the sound has started by the time load() returns. Its
    // volume is set by the scene, not by the test.
    ASSERT_EQ(device().played().size(), 1u);
    EXPECT_EQ(device().played()[0].clip, "Beep");
    EXPECT_FLOAT_EQ(device().played()[0].volume, 0.8f);
    EXPECT_TRUE(h.node("Speaker")->get<AudioSource>()->isPlaying());
}

// A missing or damaged sound is no reason to stop the game: the scene
// loads, the source stays silent, and each file is warned about once.
TEST_F(AudioSources, ASceneNamingAnUnusableClipLoadsAndPlaysSilence) {
    struct Case {
        const char* clip;
        const char* fileContent;  // nullptr: no file
        const char* warning;
    } cases[] = {
        {"NoSuchSound", nullptr, "sounds/NoSuchSound.wav: missing; playing silence instead"},
        {"Damaged", "hello", "playing silence instead"},
    };
    // The fixture has made only the sounds directory, and the scene files below could not be
    // written without this one.
    std::filesystem::create_directories(sounds.file("scenes"));
    for (const Case& c : cases) {
        SCOPED_TRACE(c.clip);
        const std::string clip = c.clip;
        std::ofstream(sounds.file("scenes/Uses" + clip + ".json"))
            << R"({"nodes": [{"name": "Speaker", "components": [{"type": "AudioSource", "clip": ")"
            << clip << R"("}]}]})";
        if (c.fileContent) std::ofstream(sounds.file("sounds/" + clip + ".wav")) << c.fileContent;
        // Cleared for each case, so that the counts below belong to this clip alone.
        Log::clear();
        device().clearRecords();
        ASSERT_TRUE(h.load("Uses" + clip));
        // The second load is the point: it meets the same bad file again and must not add a second
        // warning.
        ASSERT_TRUE(h.load("Uses" + clip));
        ASSERT_EQ(Log::lines().size(), 1u) << "one warning per file";
        EXPECT_THAT(Log::lines()[0].text, HasSubstr("sounds/" + clip + ".wav"));
        EXPECT_THAT(Log::lines()[0].text, HasSubstr(c.warning));
        // Looked up after the last load, so it is the source of the scene now running. Its clip is
        // null, and play() must accept that without starting a voice.
        AudioSource& source = *h.node("Speaker")->get<AudioSource>();
        EXPECT_EQ(source.clip, nullptr);
        source.play();
        h.frames(1);
        EXPECT_TRUE(device().played().empty());
    }
}

// The clip at `path` reads with that length, or is refused for that reason.
void expectLoaded(const std::string& path, double length, const char* refusal) {
    std::string error;
    AudioClipRef clip = AudioClip::loadFile(path, "clip", &error);
    if (refusal) {
        EXPECT_EQ(clip, nullptr);
        EXPECT_THAT(error, HasSubstr(refusal));
    } else {
        ASSERT_NE(clip, nullptr) << error;
        EXPECT_DOUBLE_EQ(clip->length, length);
    }
}

TEST(AudioClipFiles, HeadersAreReadOrRefused) {
    // Length follows from the bytes really present: stereo 24 bit has 44100 * 6 bytes at 6 bytes a
    // frame, so 1 s. The streaming case states 0xffffffff but holds 44100 bytes, which at 2 bytes
    // a frame is 0.5 s.
    struct Case {
        const char* name;
        WavLayout layout;
        double length;        // when read
        const char* refusal;  // else
    } cases[] = {
        {"mono 16 bit", {}, 0.5, nullptr},
        {"stereo 24 bit", {.frames = kRate, .channels = 2, .bits = 24}, 1.0, nullptr},
        {"size left open by a streaming writer", {.statedDataBytes = 0xffffffff}, 0.5, nullptr},
        {"compressed", {.format = 2}, 0, "not PCM (format 2)"},
        {"odd sample size", {.bits = 12}, 0, "unsupported format"},
        {"short format chunk", {.fmtSize = 14}, 0, "bad format chunk"},
        {"no data", {.withData = false}, 0, "no sound data"},
    };
    TempDir dir;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The case name is also the file name, so names must be distinct and fit for a path.
        std::string path = dir.file(std::string(c.name) + ".wav");
        writeWav(path, c.layout);
        expectLoaded(path, c.length, c.refusal);
    }
    std::ofstream(dir.file("text.wav")) << "hello, not a sound";
    std::string error;
    EXPECT_EQ(AudioClip::loadFile(dir.file("text.wav"), "text", &error), nullptr);
    EXPECT_THAT(error, HasSubstr("not a WAV file"));
}

// An Ogg Vorbis file as far as its header reader looks: the identification
// page, then a last page whose granule position counts the samples.
std::string oggFile(int channels, std::uint32_t rate, std::uint64_t samples, char packetType = 1) {
    auto page = [](std::uint64_t granule, const std::string& packet) {
        std::string p = std::string("OggS", 4) + '\0' + '\2';
        put32(p, static_cast<std::uint32_t>(granule));
        put32(p, static_cast<std::uint32_t>(granule >> 32));
        p += std::string(12, '\0');  // serial, sequence, checksum: not read
        // A count of segments, then their sizes. An empty packet has no segments; any other gets
        // one, whose size must stay below 255 to end the packet there. The braces matter: with
        // parentheses the string would be a count and a fill character.
        p += packet.empty() ? std::string(1, '\0') : std::string{'\1', char(packet.size())};
        return p + packet;
    };
    std::string id = std::string(1, packetType) + "vorbis" + std::string(4, '\0');
    id += static_cast<char>(channels);
    put32(id, rate);
    // Fills the identification packet up to its 30 bytes: 1 + 6 + 4 + 1 + 4 + 14.
    id += std::string(14, '\0');
    return page(0, id) + page(samples, "");
}

TEST(AudioClipFiles, OggHeadersAreReadOrRefused) {
    const std::string good = oggFile(1, kRate, kRate / 2);
    // The granule position counts samples per channel, so stereo is not halved: 3 * 44100 / 44100
    // is 3 s. The first page takes 58 bytes, 28 of them header, so a cut at 40 leaves 12 bytes of
    // the packet and loses the rate.
    struct Case {
        const char* name;
        std::string bytes;
        double length;        // when read
        const char* refusal;  // else
    } cases[] = {
        {"mono", good, 0.5, nullptr},
        {"stereo", oggFile(2, kRate, 3 * kRate), 3.0, nullptr},
        {"no channels", oggFile(0, kRate, kRate), 0, "unsupported format"},
        {"no rate", oggFile(1, 0, kRate), 0, "unsupported format"},
        {"another codec's packet", oggFile(1, kRate, kRate, 3), 0, "not Vorbis sound"},
        {"cut inside the first packet", good.substr(0, 40), 0, "not Vorbis sound"},
        {"text", "hello, not a sound", 0, "not an Ogg file"},
    };
    TempDir dir;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const std::string path = dir.file(std::string(c.name) + ".ogg");
        std::ofstream(path, std::ios::binary) << c.bytes;
        expectLoaded(path, c.length, c.refusal);
    }
}

TEST_F(AudioSources, AClipShippedAsOggIsFoundByItsName) {
    std::ofstream(sounds.file("sounds/Song.ogg"), std::ios::binary) << oggFile(1, kRate, 2 * kRate);
    // The name carries no extension, so the loader itself has to try .ogg; the clip's path then
    // tells which file was found.
    AudioClipRef clip = AudioClip::load("Song");
    ASSERT_NE(clip, nullptr);
    EXPECT_EQ(clip->path, sounds.file("sounds/Song.ogg"));
    EXPECT_DOUBLE_EQ(clip->length, 2.0);
}

}  // namespace
}  // namespace ff::test
