/*
 * Plays one clip at a time on the engine's audio device and keeps the voice number to control it.
 * play() starts a voice, onFrame() passes on volume changes, and stop() or disabling ends it.
 * voice_ stays set after a clip runs out, so isPlaying() asks the device.
 */
#include "platform/audio/audio_source.h"

#include <algorithm>

#include "platform/base/log.h"
#include "platform/scene/engine.h"

namespace ff {

void AudioSource::describe(TypeInfo<AudioSource>& t) {
    t.field("clip", &AudioSource::clip)
        .field("volume", &AudioSource::volume)
        .field("loop", &AudioSource::loop)
        .field("mute", &AudioSource::mute)
        .field("playOnAwake", &AudioSource::playOnAwake)
        .method("Play", &AudioSource::play)
        .method("Stop", &AudioSource::stop);
}

// Each factor is clamped before they are multiplied: volume 2 with gain 0.5 is heard at 0.5, not
// 1.
float AudioSource::heardVolume() const {
    return mute ? 0.0f : std::clamp(volume, 0.0f, 1.0f) * std::clamp(gain, 0.0f, 1.0f);
}

void AudioSource::play() {
    if (!clip) return;
    if (!isActiveAndEnabled()) {
        Log::warning("Cannot play a disabled audio source on " + node()->path());
        return;
    }
    // Only one voice number is kept, so the old voice must be stopped before its number is
    // overwritten.
    stop();
    sentVolume_ = heardVolume();
    Engine& engine = Engine::current();
    engine.wakeFromRest();
    voice_ = engine.audio().play(*clip, sentVolume_, loop);
}

void AudioSource::stop() {
    if (voice_ == 0) return;
    Engine::current().audio().stop(voice_);
    voice_ = 0;
}

bool AudioSource::isPlaying() const {
    return voice_ != 0 && Engine::current().audio().isPlaying(voice_);
}

void AudioSource::onEnable() {
    if (playOnAwake) play();
}

void AudioSource::onDisable() {
    stop();
}

void AudioSource::onFrame() {
    if (voice_ == 0 || heardVolume() == sentVolume_) return;
    sentVolume_ = heardVolume();
    Engine::current().audio().setVolume(voice_, sentVolume_);
}

}  // namespace ff
