#pragma once
// The sound device of a run without sound: a voice "plays" for its clip's
// length of frame time (the time scale does not slow sound), or until
// stopped when it loops. What was played and stopped is kept for tests.
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "platform/audio/audio_device.h"
#include "platform/base/time.h"

namespace ff {

class HeadlessAudio : public AudioDevice {
  public:
    explicit HeadlessAudio(const Clock& clock) : clock_(clock) {}
    // What Engine::installHeadlessAudio takes.
    static std::shared_ptr<AudioDevice> make(const Clock& clock);

    VoiceId play(const AudioClip& clip, float volume, bool loop) override;
    void stop(VoiceId voice) override;
    void setVolume(VoiceId voice, float volume) override;
    bool isPlaying(VoiceId voice) const override;

    struct Event {
        std::string clip;
        double at;     // unscaled engine seconds
        float volume;  // when played
        bool loop;
    };
    // Every play, in order.
    const std::vector<Event>& played() const { return played_; }
    // Every stop of a voice that was still playing.
    const std::vector<Event>& stopped() const { return stopped_; }
    // The volume of a voice now; 0 once it has ended.
    float volumeOf(VoiceId voice) const;
    void clearRecords();

  private:
    struct Voice {
        std::string clip;
        double ends;  // unscaled engine seconds
        bool loop;
        float volume;
    };
    bool sounding(const Voice& v) const { return v.loop || clock_.unscaledTime < v.ends; }

    const Clock& clock_;
    std::unordered_map<VoiceId, Voice> voices_;
    VoiceId next_ = 1;
    std::vector<Event> played_, stopped_;
};

}  // namespace ff
