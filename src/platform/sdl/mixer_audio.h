#pragma once
// The sound card through SDL_mixer. With no device to open it falls back to
// SDL's "dummy" driver, so the game runs (silently) and says so once in the
// log. The device is opened on a thread of its own, which loads SDL_mixer
// first (libraries.h), so the window need not wait for either; the
// first call waits if it is not open yet. Clips are
// decoded on their first play and kept, except music (a long loop), which
// is streamed from its file: one piece at a time.
#include <array>
#include <map>
#include <string>

#include <SDL_mixer.h>
#include <SDL_thread.h>

#include "platform/audio/audio_device.h"
#include "platform/sdl/libraries.h"

namespace ff::sdl {

class MixerAudio : public AudioDevice {
  public:
    static constexpr int kVoices = 32;  // sounds at once; one more is refused
    static constexpr const char* kNoDeviceLine = "No sound device: the game plays silently";
    // A loop at least this long (seconds) is music, streamed.
    static constexpr double kStreamSeconds = 30;

    MixerAudio();
    ~MixerAudio() override;
    MixerAudio(const MixerAudio&) = delete;
    MixerAudio& operator=(const MixerAudio&) = delete;

    // False if not even the silent driver could be opened (nothing plays).
    bool open() const;
    // True when playing on the silent driver.
    bool silent() const;

    VoiceId play(const AudioClip& clip, float volume, bool loop) override;
    void stop(VoiceId voice) override;
    void setVolume(VoiceId voice, float volume) override;
    bool isPlaying(VoiceId voice) const override;

    // Holds or lets go of every voice (the app is paused or resumed).
    void pauseAll(bool paused);

  private:
    void openDevice();
    // Waits for the device's thread, once.
    void ready() const;
    int channelOf(VoiceId voice) const;
    VoiceId playMusic(const AudioClip& clip, float volume);
    void stopMusic();

    mutable SDL_Thread* opening_ = nullptr;
    const MixerLibrary* mix_ = nullptr;  // set on the opening thread
    bool open_ = false;
    bool silent_ = false;
    std::map<std::string, Mix_Chunk*> chunks_;  // by file path; nullptr: unreadable
    Mix_Music* music_ = nullptr;
    VoiceId musicVoice_ = 0;
    std::array<VoiceId, kVoices> voiceOnChannel_{};
    VoiceId next_ = 1;
};

}  // namespace ff::sdl
