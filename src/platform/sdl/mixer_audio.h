#pragma once
// The sound card through SDL_mixer. With no device to open it falls back to
// SDL's "dummy" driver, so the game runs (silently) and says so once in the
// log. The device is opened on a thread of its own, which loads SDL_mixer
// first (libraries.h), so the window need not wait for either: a sound
// asked for meanwhile starts once it is open (update()), and a call that
// must know the device waits for it. Clips are
// decoded on their first play and kept, except music (a long loop), which
// is streamed from its file: one piece at a time.
#include <array>
#include <atomic>
#include <map>
#include <string>
#include <vector>

#include <SDL_mixer.h>
#include <SDL_thread.h>

#include "platform/audio/audio_clip.h"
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
    // Once a frame: once the device is open, the sounds asked for before start.
    void update();

  private:
    // A sound asked for while the device was opening.
    struct Early {
        AudioClip clip;
        float volume;
        bool loop;
        VoiceId id;
    };
    void openDevice();
    // Waits for the device's thread, once.
    void ready() const;
    // The device's thread has not finished yet.
    bool stillOpening() const { return opening_ && !opened_.load(); }
    // Waits for the device, then starts the sounds asked for before.
    void startEarly();
    Early* early(VoiceId voice);
    int channelOf(VoiceId voice) const;
    bool start(const AudioClip& clip, float volume, bool loop, VoiceId id);
    bool playMusic(const AudioClip& clip, float volume, VoiceId id);
    void stopMusic();

    mutable SDL_Thread* opening_ = nullptr;
    std::atomic<bool> opened_ = false;  // the device's thread is done
    std::vector<Early> early_;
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
