/*
 * Plays sounds through SDL_mixer, with the device opened on a thread of its own so that the first
 * frames need not wait. Until it is open, play() queues requests in early_, and stop(),
 * setVolume() and isPlaying() work on that queue; update() or the next play() then starts them
 * under the ids already given out. Short sounds are cached in chunks_ and take a channel, whose
 * voice voiceOnChannel_ records, while a long loop is the one piece of music. ready() joins the
 * thread and comes before the use of what openDevice() sets.
 */
#include "platform/sdl/mixer_audio.h"

#include <algorithm>
#include <cmath>

#include <SDL.h>

#include "platform/audio/audio_clip.h"
#include "platform/base/log.h"
#include "platform/sdl/libraries.h"

namespace ff::sdl {
namespace {

constexpr int kRate = 44100;
constexpr int kBufferFrames = 1024;  // about 23 ms: short enough for a tap's sound

// A failed open gives the audio subsystem back, so that a second try starts it afresh and can pick
// another driver.
bool openMixer(const MixerLibrary& mix) {
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) return false;
    if (mix.OpenAudio(kRate, AUDIO_S16SYS, 2, kBufferFrames) == 0) return true;
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    return false;
}

// A long loop is music, streamed; one piece of music plays at a time.
bool isMusic(const AudioClip& clip, bool loop) {
    return loop && clip.length >= MixerAudio::kStreamSeconds;
}

// Volumes outside 0 to 1 are clamped; with SDL_mixer's maximum of 128, 0.5 gives 64 and 1.5 gives
// 128.
int mixVolume(float volume) {
    return static_cast<int>(std::lround(std::clamp(volume, 0.0f, 1.0f) * MIX_MAX_VOLUME));
}

}  // namespace

MixerAudio::MixerAudio() {
    // An SDL thread, whose end frees what SDL keeps per thread.
    opening_ = SDL_CreateThread(
        [](void* self) {
            static_cast<MixerAudio*>(self)->openDevice();
            return 0;
        },
        "sound device", this);
    // Without a thread the device opens right here, and ready() has nothing to join.
    if (!opening_) openDevice();
}

// The first call may block until the device has opened or failed. Joining also makes the thread's
// writes visible to the caller; later calls return at once, as opening_ is null.
void MixerAudio::ready() const {
    if (!opening_) return;
    SDL_WaitThread(opening_, nullptr);
    opening_ = nullptr;
    // Said on the caller's thread, which owns the log.
    if (silent_) Log::info(kNoDeviceLine);
}

bool MixerAudio::open() const {
    ready();
    return open_;
}

bool MixerAudio::silent() const {
    ready();
    return silent_;
}

void MixerAudio::openDevice() {
    mix_ = mixerLibrary();
    // Without the library not even the silent driver plays.
    if (!mix_) {
        silent_ = true;
        return;
    }
    open_ = openMixer(*mix_);
    if (!open_) {
        // Over the environment too: it may name the driver that just failed.
        SDL_SetHintWithPriority(SDL_HINT_AUDIODRIVER, "dummy", SDL_HINT_OVERRIDE);
        // With the dummy driver open_ can be true while silent_ is too: voices are played and
        // tracked as usual, just unheard.
        open_ = openMixer(*mix_);
        silent_ = true;
    } else if (const char* driver = SDL_GetCurrentAudioDriver()) {
        silent_ = std::string_view(driver) == "dummy";
    }
    if (open_) mix_->AllocateChannels(kVoices);
    opened_ = true;
}

// Waits for the device if it must. A request that fails to start now is simply not playing, though
// its caller already has an id.
void MixerAudio::startEarly() {
    ready();
    std::vector<Early> early = std::move(early_);
    early_.clear();
    for (const Early& e : early) start(e.clip, e.volume, e.loop, e.id);
}

MixerAudio::Early* MixerAudio::early(VoiceId voice) {
    auto it = std::find_if(early_.begin(), early_.end(),
                           [voice](const Early& e) { return e.id == voice; });
    return it == early_.end() ? nullptr : &*it;
}

// Asks without blocking, so a frame is not held up by a slow device.
void MixerAudio::update() {
    if (!early_.empty() && !stillOpening()) startEarly();
}

MixerAudio::~MixerAudio() {
    // Queued requests are dropped unplayed. The thread uses this object, so it is joined next, and
    // music and chunks are freed before the mixer closes.
    early_.clear();
    ready();
    if (!open_) return;
    stopMusic();
    mix_->HaltChannel(-1);
    for (auto& [path, chunk] : chunks_)
        if (chunk) mix_->FreeChunk(chunk);
    mix_->CloseAudio();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

VoiceId MixerAudio::play(const AudioClip& clip, float volume, bool loop) {
    // The number is used up even if the sound fails, so a later voice does not share it; 0 tells
    // the caller that nothing plays.
    const VoiceId id = next_++;
    // The first frame does not wait for the device: this starts once it is open.
    if (stillOpening()) {
        // As when playing: new music takes over from the old.
        if (isMusic(clip, loop))
            std::erase_if(early_, [](const Early& e) { return isMusic(e.clip, e.loop); });
        early_.push_back({clip, volume, loop, id});
        return id;
    }
    // Older requests go first: queued music started after this one would stop it and take its
    // place.
    startEarly();
    return start(clip, volume, loop, id) ? id : 0;
}

bool MixerAudio::start(const AudioClip& clip, float volume, bool loop, VoiceId id) {
    if (!open_) return false;
    if (isMusic(clip, loop)) return playMusic(clip, volume, id);
    auto it = chunks_.find(clip.path);
    if (it == chunks_.end()) {
        Mix_Chunk* chunk = mix_->LoadWAV_RW(SDL_RWFromFile(clip.path.c_str(), "rb"), 1);
        if (!chunk) Log::warning("Cannot play " + clip.path + ": " + Mix_GetError());
        // A failed load is kept as null, so the file is tried and the warning logged once per
        // path.
        it = chunks_.emplace(clip.path, chunk).first;
    }
    if (!it->second) return false;
    // The first free channel is taken, a loop of -1 repeats without end, and the last -1 sets no
    // time limit. With all channels busy the result is negative and the sound is dropped.
    const int channel = mix_->PlayChannelTimed(-1, it->second, loop ? -1 : 0, -1);
    if (channel < 0 || channel >= kVoices) return false;
    mix_->Volume(channel, mixVolume(volume));
    // This replaces the voice that used the channel before, so its old id no longer reaches the
    // new sound.
    voiceOnChannel_[static_cast<std::size_t>(channel)] = id;
    return true;
}

bool MixerAudio::playMusic(const AudioClip& clip, float volume, VoiceId id) {
    stopMusic();
    music_ = mix_->LoadMUS(clip.path.c_str());
    if (!music_ || mix_->PlayMusic(music_, -1) != 0) {
        Log::warning("Cannot play " + clip.path + ": " + Mix_GetError());
        // Frees music that loaded but would not play; it comes after the warning, which needs the
        // mixer's error still in place.
        stopMusic();
        return false;
    }
    mix_->VolumeMusic(mixVolume(volume));
    musicVoice_ = id;
    return true;
}

void MixerAudio::stopMusic() {
    if (!music_) return;
    mix_->HaltMusic();
    mix_->FreeMusic(music_);
    music_ = nullptr;
    musicVoice_ = 0;
}

int MixerAudio::channelOf(VoiceId voice) const {
    ready();
    // Stopped channels are marked 0, so a search for voice 0 could find one of them.
    if (voice == 0) return -1;
    auto it = std::find(voiceOnChannel_.begin(), voiceOnChannel_.end(), voice);
    return it == voiceOnChannel_.end() ? -1 : static_cast<int>(it - voiceOnChannel_.begin());
}

void MixerAudio::stop(VoiceId voice) {
    // A request still queued is withdrawn without waiting for the device.
    if (std::erase_if(early_, [voice](const Early& e) { return e.id == voice; }) > 0) return;
    if (stillOpening()) return;  // nothing else plays yet
    if (voice != 0 && voice == musicVoice_) return stopMusic();
    const int channel = channelOf(voice);
    if (channel < 0) return;
    mix_->HaltChannel(channel);
    voiceOnChannel_[static_cast<std::size_t>(channel)] = 0;
}

void MixerAudio::setVolume(VoiceId voice, float volume) {
    if (Early* e = early(voice)) {
        // Kept as given; mixVolume() clamps it when the sound starts.
        e->volume = volume;
        return;
    }
    if (stillOpening()) return;
    if (voice != 0 && voice == musicVoice_) {
        mix_->VolumeMusic(mixVolume(volume));
        return;
    }
    const int channel = channelOf(voice);
    if (channel >= 0) mix_->Volume(channel, mixVolume(volume));
}

bool MixerAudio::isPlaying(VoiceId voice) const {
    // Asked for before the device opened: it plays as soon as it can.
    if (std::any_of(early_.begin(), early_.end(),
                    [voice](const Early& e) { return e.id == voice; }))
        return true;
    if (stillOpening()) return false;
    if (voice != 0 && voice == musicVoice_) return mix_->PlayingMusic() != 0;
    const int channel = channelOf(voice);
    // A finished sound keeps its id on the channel until that is used again, so the mixer has to
    // be asked as well.
    return channel >= 0 && mix_->Playing(channel) != 0;
}

void MixerAudio::pauseAll(bool paused) {
    // Queued sounds are started first, waiting for the device if need be, so that the pause
    // catches them too.
    startEarly();
    if (!open_) return;
    if (paused) {
        // Channel -1 means all channels but not the music, which has its own call.
        mix_->Pause(-1);
        mix_->PauseMusic();
    } else {
        mix_->Resume(-1);
        mix_->ResumeMusic();
    }
}

}  // namespace ff::sdl
