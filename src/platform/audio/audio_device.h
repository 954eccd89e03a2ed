#pragma once
// Where sounds are played: a sound card through the desktop front end, or
// the headless recorder. Voices are numbered; 0 is no voice.
#include <cstdint>

namespace ff {

struct AudioClip;

using VoiceId = std::uint32_t;

class AudioDevice {
  public:
    virtual ~AudioDevice() = default;
    // Starts the clip from its beginning at `volume` (0 to 1); with `loop`
    // it repeats until stopped. 0 if it cannot be played.
    virtual VoiceId play(const AudioClip& clip, float volume, bool loop) = 0;
    // Unknown or finished voices are ignored by these.
    virtual void stop(VoiceId voice) = 0;
    virtual void setVolume(VoiceId voice, float volume) = 0;
    virtual bool isPlaying(VoiceId voice) const = 0;
};

}  // namespace ff
