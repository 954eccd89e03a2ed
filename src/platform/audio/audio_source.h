#pragma once
// A sound on a node: a clip played through the engine's audio device.
// Volume and mute may be changed while it plays; the change is heard from
// the next frame on. Disabling the source, or deactivating its node, stops
// it.
#include "platform/audio/audio_clip.h"
#include "platform/audio/audio_device.h"
#include "platform/scene/component.h"
#include "platform/scene/registry.h"

namespace ff {

class AudioSource : public Component {
  public:
    // Scene fields.
    AudioClipRef clip;         // none: play() does nothing
    float volume = 1;          // 0 to 1
    bool loop = false;         // repeats until stopped
    bool mute = false;         // plays on, silently
    bool playOnAwake = false;  // plays whenever it is enabled on an active node
    // Set by code, not scenes: the player's level for the source's group
    // (music or effects), 0 to 1, on top of `volume`.
    float gain = 1;

    static void describe(TypeInfo<AudioSource>& t);

    // Starts the clip from its beginning (a playing one restarts).
    void play();
    void stop();
    // From play() for the clip's length (until stop() when it loops).
    bool isPlaying() const;

    void onEnable() override;
    void onDisable() override;
    void onFrame() override;

  private:
    float heardVolume() const;

    VoiceId voice_ = 0;
    float sentVolume_ = 0;
};

}  // namespace ff
