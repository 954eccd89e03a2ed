#pragma once
// The sound card through SDL_mixer. With no device to open it falls back to
// SDL's "dummy" driver, so the game runs (silently) and says so once in the
// log. Clips are decoded on their first play and kept.
#include <array>
#include <map>
#include <string>

#include <SDL_mixer.h>

#include "platform/audio/audio_device.h"

namespace ff::sdl {

class MixerAudio : public AudioDevice {
  public:
    static constexpr int kVoices = 32;  // sounds at once; one more is refused
    static constexpr const char* kNoDeviceLine = "No sound device: the game plays silently";

    MixerAudio();
    ~MixerAudio() override;
    MixerAudio(const MixerAudio&) = delete;
    MixerAudio& operator=(const MixerAudio&) = delete;

    // False if not even the silent driver could be opened (nothing plays).
    bool open() const { return open_; }
    // True when playing on the silent driver.
    bool silent() const { return silent_; }

    VoiceId play(const AudioClip& clip, float volume, bool loop) override;
    void stop(VoiceId voice) override;
    void setVolume(VoiceId voice, float volume) override;
    bool isPlaying(VoiceId voice) const override;

    // Holds or lets go of every voice (the app is paused or resumed).
    void pauseAll(bool paused);

  private:
    int channelOf(VoiceId voice) const;

    bool open_ = false;
    bool silent_ = false;
    std::map<std::string, Mix_Chunk*> chunks_;  // by file path; nullptr: unreadable
    std::array<VoiceId, kVoices> voiceOnChannel_{};
    VoiceId next_ = 1;
};

}  // namespace ff::sdl
