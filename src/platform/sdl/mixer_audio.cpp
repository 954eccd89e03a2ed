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

bool openMixer(const MixerLibrary& mix) {
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) return false;
    if (mix.OpenAudio(kRate, AUDIO_S16SYS, 2, kBufferFrames) == 0) return true;
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    return false;
}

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
    if (!opening_) openDevice();
}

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
        open_ = openMixer(*mix_);
        silent_ = true;
    } else if (const char* driver = SDL_GetCurrentAudioDriver()) {
        silent_ = std::string_view(driver) == "dummy";
    }
    if (open_) mix_->AllocateChannels(kVoices);
}

MixerAudio::~MixerAudio() {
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
    ready();
    if (!open_) return 0;
    if (loop && clip.length >= kStreamSeconds) return playMusic(clip, volume);
    auto it = chunks_.find(clip.path);
    if (it == chunks_.end()) {
        Mix_Chunk* chunk = mix_->LoadWAV_RW(SDL_RWFromFile(clip.path.c_str(), "rb"), 1);
        if (!chunk) Log::warning("Cannot play " + clip.path + ": " + Mix_GetError());
        it = chunks_.emplace(clip.path, chunk).first;
    }
    if (!it->second) return 0;
    const int channel = mix_->PlayChannelTimed(-1, it->second, loop ? -1 : 0, -1);
    if (channel < 0 || channel >= kVoices) return 0;
    mix_->Volume(channel, mixVolume(volume));
    const VoiceId id = next_++;
    voiceOnChannel_[static_cast<std::size_t>(channel)] = id;
    return id;
}

VoiceId MixerAudio::playMusic(const AudioClip& clip, float volume) {
    stopMusic();
    music_ = mix_->LoadMUS(clip.path.c_str());
    if (!music_ || mix_->PlayMusic(music_, -1) != 0) {
        Log::warning("Cannot play " + clip.path + ": " + Mix_GetError());
        stopMusic();
        return 0;
    }
    mix_->VolumeMusic(mixVolume(volume));
    musicVoice_ = next_++;
    return musicVoice_;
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
    if (voice == 0) return -1;
    auto it = std::find(voiceOnChannel_.begin(), voiceOnChannel_.end(), voice);
    return it == voiceOnChannel_.end() ? -1 : static_cast<int>(it - voiceOnChannel_.begin());
}

void MixerAudio::stop(VoiceId voice) {
    if (voice != 0 && voice == musicVoice_) return stopMusic();
    const int channel = channelOf(voice);
    if (channel < 0) return;
    mix_->HaltChannel(channel);
    voiceOnChannel_[static_cast<std::size_t>(channel)] = 0;
}

void MixerAudio::setVolume(VoiceId voice, float volume) {
    if (voice != 0 && voice == musicVoice_) {
        mix_->VolumeMusic(mixVolume(volume));
        return;
    }
    const int channel = channelOf(voice);
    if (channel >= 0) mix_->Volume(channel, mixVolume(volume));
}

bool MixerAudio::isPlaying(VoiceId voice) const {
    if (voice != 0 && voice == musicVoice_) return mix_->PlayingMusic() != 0;
    const int channel = channelOf(voice);
    return channel >= 0 && mix_->Playing(channel) != 0;
}

void MixerAudio::pauseAll(bool paused) {
    ready();
    if (!open_) return;
    if (paused) {
        mix_->Pause(-1);
        mix_->PauseMusic();
    } else {
        mix_->Resume(-1);
        mix_->ResumeMusic();
    }
}

}  // namespace ff::sdl
