// Sound through SDL_mixer on SDL's silent driver: voices start, end, loop,
// stop and are told apart when a channel is used again; music streams.
#include "platform/sdl/mixer_audio.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cstdint>
#include <cstdlib>
#include <fstream>
#include <thread>

#include "platform/audio/audio_clip.h"
#include "platform/base/log.h"
#include "support/test_support.h"

namespace ff::sdl {
namespace {

// A mono 16-bit WAV of silence.
void writeWav(const std::string& path, int sampleRate, double seconds) {
    // Each frame is one 16-bit sample, so two bytes. At 22050 Hz, 0.05 seconds is 1102.5, cut to
    // 1102 frames and 2204 bytes.
    const std::uint32_t frames = static_cast<std::uint32_t>(sampleRate * seconds);
    const std::uint32_t dataBytes = frames * 2;
    std::ofstream out(path, std::ios::binary);
    auto u32 = [&](std::uint32_t v) { out.write(reinterpret_cast<const char*>(&v), 4); };
    auto u16 = [&](std::uint16_t v) { out.write(reinterpret_cast<const char*>(&v), 2); };
    out.write("RIFF", 4);
    // The RIFF size leaves out its own first 8 bytes: 4 for "WAVE", 24 for the format chunk and 8
    // for the data chunk's header make 36, plus the samples.
    u32(36 + dataBytes);
    out.write("WAVEfmt ", 8);
    u32(16);
    u16(1);
    u16(1);
    u32(static_cast<std::uint32_t>(sampleRate));
    u32(static_cast<std::uint32_t>(sampleRate) * 2);
    u16(2);
    u16(16);
    out.write("data", 4);
    u32(dataBytes);
    out.write(std::string(dataBytes, '\0').data(), dataBytes);
}

// Waits (at most two seconds of real time) for the voice to end.
bool endsSoon(const MixerAudio& audio, VoiceId voice) {
    // The wait is 200 steps of 10 ms, cut short as soon as the voice ends. Asking once more
    // afterwards tells an ended voice from a timeout.
    for (int i = 0; i < 200 && audio.isPlaying(voice); ++i)
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    return !audio.isPlaying(voice);
}

// The device open before anything plays, as it is a frame or two into the game.
struct OpenAudio : MixerAudio {
    // The base is fully built before this body runs, so a test using this type can play at once
    // without calling update() first.
    OpenAudio() { open(); }
};

class MixerAudioTest : public ::testing::Test {
  protected:
    // The lengths matter: the blip ends within a test's patience, the long clip outlasts the
    // checks made on it, and the music is one second over kStreamSeconds so that it is streamed.
    // Its low sample rate keeps the file small. A failed assertion here skips the test's body.
    void SetUp() override {
        writeWav(dir.file("blip.wav"), 22050, 0.05);
        writeWav(dir.file("long.wav"), 22050, 10);
        writeWav(dir.file("music.wav"), 8000, MixerAudio::kStreamSeconds + 1);
        blip = AudioClip::loadFile(dir.file("blip.wav"), "blip");
        longClip = AudioClip::loadFile(dir.file("long.wav"), "long");
        music = AudioClip::loadFile(dir.file("music.wav"), "music");
        ASSERT_TRUE(blip && longClip && music);
    }
    // Streamed music is read from its file while it plays, so the directory must outlive the
    // mixer. It does, as each mixer is local to a test body and goes before the fixture's members.
    test::TempDir dir;
    std::shared_ptr<const AudioClip> blip, longClip, music;
};

TEST_F(MixerAudioTest, OnTheSilentDriverTheGameSaysSoOnce) {
    Log::clear();
    MixerAudio audio;
    // Opening succeeds even when nothing can be heard; silent() is what tells the difference.
    EXPECT_TRUE(audio.open());
    EXPECT_TRUE(audio.silent());
    EXPECT_EQ(Log::texts(), std::vector<std::string>{MixerAudio::kNoDeviceLine});
}

TEST_F(MixerAudioTest, WithNoDeviceItFallsBackToSilence) {
    const char* before = std::getenv("SDL_AUDIODRIVER");
    // The value is copied because setenv may invalidate the pointer from getenv. Afterwards the
    // pointer only tells whether the variable was set at all, so an unset one is unset again.
    const std::string saved = before ? before : "";
    setenv("SDL_AUDIODRIVER", "no-such-driver", 1);
    Log::clear();
    {
        MixerAudio audio;
        EXPECT_TRUE(audio.open());
        EXPECT_TRUE(audio.silent());
        EXPECT_NE(audio.play(*blip, 1, false), 0u) << "sounds still play, unheard";
    }
    EXPECT_EQ(Log::texts(), std::vector<std::string>{MixerAudio::kNoDeviceLine});
    if (before)
        setenv("SDL_AUDIODRIVER", saved.c_str(), 1);
    else
        unsetenv("SDL_AUDIODRIVER");
}

// The first frame does not wait for the device: what it plays starts once
// the device is open, as the same voice.
TEST_F(MixerAudioTest, ASoundAskedForWhileTheDeviceOpensPlaysOnceItIsOpen) {
    // A plain MixerAudio, not OpenAudio, since the plays must come before open(). They get their
    // ids at once and count as playing while they wait; update() then starts them under the same
    // ids, one as an ordinary voice and one as music.
    MixerAudio audio;
    const VoiceId early = audio.play(*longClip, 1, false);
    const VoiceId song = audio.play(*music, 1, true);
    ASSERT_NE(early, 0u);
    EXPECT_TRUE(audio.isPlaying(early));
    ASSERT_TRUE(audio.open());
    audio.update();
    EXPECT_TRUE(audio.isPlaying(early));
    EXPECT_TRUE(audio.isPlaying(song));
    EXPECT_TRUE(mixerLibrary()->PlayingMusic());
    audio.stop(early);
    EXPECT_FALSE(audio.isPlaying(early));
    EXPECT_TRUE(audio.isPlaying(song));
}

TEST_F(MixerAudioTest, VoicesEndLoopAndStop) {
    OpenAudio audio;
    VoiceId once = audio.play(*blip, 1, false);
    VoiceId looped = audio.play(*blip, 0.5f, true);
    ASSERT_NE(once, 0u);
    ASSERT_NE(looped, once);
    EXPECT_TRUE(audio.isPlaying(once));
    EXPECT_TRUE(endsSoon(audio, once));
    EXPECT_TRUE(audio.isPlaying(looped)) << "a loop goes on past its clip's end";
    audio.stop(looped);
    EXPECT_FALSE(audio.isPlaying(looped));
    // None of these ids names a playing voice: one was stopped already, 0 is what a refused play
    // returns, and 12345 was not handed out here. Such calls have to pass without effect.
    audio.stop(looped);
    audio.stop(0);
    audio.setVolume(12345, 1);
    EXPECT_FALSE(audio.isPlaying(0));
}

// Were a voice's id merely its channel number, the ended blip would seem to play again as soon as
// the long clip took its channel, and stopping it would silence the newcomer.
TEST_F(MixerAudioTest, AnOldVoiceIsNotTheNewOneOnItsChannel) {
    OpenAudio audio;
    VoiceId old = audio.play(*blip, 1, false);
    ASSERT_TRUE(endsSoon(audio, old));
    VoiceId now = audio.play(*longClip, 1, false);
    EXPECT_FALSE(audio.isPlaying(old));
    audio.stop(old);
    EXPECT_TRUE(audio.isPlaying(now)) << "stopping an ended voice leaves the new one";
}

// The clips last ten seconds, so no channel frees itself during the test. A play too many returns
// 0 and does not push out an older voice.
TEST_F(MixerAudioTest, PastTheVoiceLimitAPlayIsRefusedAndTheOthersGoOn) {
    OpenAudio audio;
    std::vector<VoiceId> voices;
    for (int i = 0; i < MixerAudio::kVoices; ++i) voices.push_back(audio.play(*longClip, 1, false));
    EXPECT_EQ(audio.play(*longClip, 1, false), 0u);
    for (VoiceId v : voices) EXPECT_TRUE(audio.isPlaying(v));
}

TEST_F(MixerAudioTest, TheMusicShippedAsOggPlays) {
    auto music = AudioClip::loadFile(std::string(FF_BINARY_DIR) + "/assets/sounds/MenuMusic.ogg",
                                     "MenuMusic");
    ASSERT_TRUE(music);
    OpenAudio audio;
    // Opening on the silent driver logs a line of its own; clearing it leaves only what play() has
    // to say.
    Log::clear();
    VoiceId voice = audio.play(*music, 1, true);
    EXPECT_NE(voice, 0u);
    EXPECT_TRUE(audio.isPlaying(voice));
    for (const std::string& line : Log::texts())
        EXPECT_EQ(line.find("Cannot play"), std::string::npos) << line;
}

// Music is read from its file as it plays rather than held decoded whole:
// one piece at a time, the next taking over from the last.
TEST_F(MixerAudioTest, MusicIsStreamedOnePieceAtATime) {
    OpenAudio audio;
    VoiceId ambience = audio.play(*blip, 1, true);
    EXPECT_FALSE(mixerLibrary()->PlayingMusic()) << "a short loop is an ordinary voice";
    VoiceId first = audio.play(*music, 1, true);
    ASSERT_NE(first, 0u);
    EXPECT_TRUE(mixerLibrary()->PlayingMusic());
    EXPECT_TRUE(audio.isPlaying(first));
    // Playing the same clip again still makes a new voice: the first id ends and the second takes
    // over the one music stream.
    VoiceId second = audio.play(*music, 0.5f, true);
    EXPECT_NE(second, first);
    EXPECT_FALSE(audio.isPlaying(first));
    EXPECT_TRUE(audio.isPlaying(second));
    audio.setVolume(second, 0.25f);
    // VolumeMusic(-1) only asks for the volume without changing it. A quarter of SDL_mixer's full
    // 128 is 32.
    EXPECT_EQ(mixerLibrary()->VolumeMusic(-1), MIX_MAX_VOLUME / 4);
    audio.stop(second);
    EXPECT_FALSE(audio.isPlaying(second));
    EXPECT_FALSE(mixerLibrary()->PlayingMusic());
    EXPECT_TRUE(audio.isPlaying(ambience)) << "the other voices go on";
}

TEST_F(MixerAudioTest, AnUnreadableFileIsReportedAndNotPlayed) {
    // The clip is loaded from a good file and only then pointed at one that does not exist, so the
    // failure comes in play() and not in loading.
    auto clip = AudioClip::loadFile(dir.file("blip.wav"), "broken");
    AudioClip broken = *clip;
    broken.path = dir.file("gone.wav");
    OpenAudio audio;
    ASSERT_TRUE(audio.open());  // its own line said
    Log::clear();
    EXPECT_EQ(audio.play(broken, 1, false), 0u);
    EXPECT_EQ(audio.play(broken, 1, false), 0u);
    // Both plays are refused, but the same broken clip is reported only the first time, so a sound
    // asked for again and again cannot flood the log.
    EXPECT_EQ(Log::lines().size(), 1u);
}

}  // namespace
}  // namespace ff::sdl
