/*
 * Imitates a sound card by bookkeeping alone: a voice is an end time compared with the engine's
 * clock, so nothing has to be updated per frame. play() and stop() also append to the event
 * records. The clock is held by reference and must outlive the device.
 */
#include "platform/audio/headless_audio.h"

#include <iterator>

#include "platform/audio/audio_clip.h"
#include "platform/scene/engine.h"

namespace ff {

std::shared_ptr<AudioDevice> HeadlessAudio::make(const Clock& clock) {
    return std::make_shared<HeadlessAudio>(clock);
}

// The engine keeps it as a device; only this room knows it is this one.
HeadlessAudio& Engine::headlessAudio() {
    return static_cast<HeadlessAudio&>(*headlessAudio_);
}

VoiceId HeadlessAudio::play(const AudioClip& clip, float volume, bool loop) {
    // Forget voices that have ended, so a long run does not keep them all.
    for (auto it = voices_.begin(); it != voices_.end();)
        it = sounding(it->second) ? std::next(it) : voices_.erase(it);
    // Ids count up from 1, which keeps 0 free for "no voice". A 2.5 second clip started at 10 ends
    // at 12.5 and no longer counts as sounding at exactly that time.
    VoiceId id = next_++;
    voices_[id] = {clip.name, clock_.unscaledTime + clip.length, loop, volume};
    played_.push_back({clip.name, clock_.unscaledTime, volume, loop});
    return id;
}

void HeadlessAudio::stop(VoiceId voice) {
    auto it = voices_.find(voice);
    if (it == voices_.end()) return;
    if (sounding(it->second))
        stopped_.push_back(
            {it->second.clip, clock_.unscaledTime, it->second.volume, it->second.loop});
    voices_.erase(it);
}

void HeadlessAudio::setVolume(VoiceId voice, float volume) {
    auto it = voices_.find(voice);
    if (it != voices_.end()) it->second.volume = volume;
}

bool HeadlessAudio::isPlaying(VoiceId voice) const {
    auto it = voices_.find(voice);
    return it != voices_.end() && sounding(it->second);
}

float HeadlessAudio::volumeOf(VoiceId voice) const {
    auto it = voices_.find(voice);
    return it != voices_.end() && sounding(it->second) ? it->second.volume : 0.0f;
}

// Voices are kept, so one started earlier still plays and its later stop is recorded.
void HeadlessAudio::clearRecords() {
    played_.clear();
    stopped_.clear();
}

}  // namespace ff
