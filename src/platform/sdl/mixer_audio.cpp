#include "platform/sdl/mixer_audio.h"

#include <algorithm>
#include <cmath>

#include <SDL.h>

#include "platform/audio/audio_clip.h"
#include "platform/base/log.h"

namespace ff::sdl {
namespace {

constexpr int kRate = 44100;
constexpr int kBufferFrames = 1024;  // about 23 ms: short enough for a tap's sound

bool openMixer() {
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) return false;
    if (Mix_OpenAudio(kRate, AUDIO_S16SYS, 2, kBufferFrames) == 0) return true;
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
    open_ = openMixer();
    if (!open_) {
        // Over the environment too: it may name the driver that just failed.
        SDL_SetHintWithPriority(SDL_HINT_AUDIODRIVER, "dummy", SDL_HINT_OVERRIDE);
        open_ = openMixer();
        silent_ = true;
    } else if (const char* driver = SDL_GetCurrentAudioDriver()) {
        silent_ = std::string_view(driver) == "dummy";
    }
    if (open_) Mix_AllocateChannels(kVoices);
}

MixerAudio::~MixerAudio() {
    ready();
    if (!open_) return;
    stopMusic();
    Mix_HaltChannel(-1);
    for (auto& [path, chunk] : chunks_)
        if (chunk) Mix_FreeChunk(chunk);
    Mix_CloseAudio();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

VoiceId MixerAudio::play(const AudioClip& clip, float volume, bool loop) {
    ready();
    if (!open_) return 0;
    if (loop && clip.length >= kStreamSeconds) return playMusic(clip, volume);
    auto it = chunks_.find(clip.path);
    if (it == chunks_.end()) {
        Mix_Chunk* chunk = Mix_LoadWAV(clip.path.c_str());
        if (!chunk) Log::warning("Cannot play " + clip.path + ": " + Mix_GetError());
        it = chunks_.emplace(clip.path, chunk).first;
    }
    if (!it->second) return 0;
    const int channel = Mix_PlayChannel(-1, it->second, loop ? -1 : 0);
    if (channel < 0 || channel >= kVoices) return 0;
    Mix_Volume(channel, mixVolume(volume));
    const VoiceId id = next_++;
    voiceOnChannel_[static_cast<std::size_t>(channel)] = id;
    return id;
}

VoiceId MixerAudio::playMusic(const AudioClip& clip, float volume) {
    stopMusic();
    music_ = Mix_LoadMUS(clip.path.c_str());
    if (!music_ || Mix_PlayMusic(music_, -1) != 0) {
        Log::warning("Cannot play " + clip.path + ": " + Mix_GetError());
        stopMusic();
        return 0;
    }
    Mix_VolumeMusic(mixVolume(volume));
    musicVoice_ = next_++;
    return musicVoice_;
}

void MixerAudio::stopMusic() {
    if (!music_) return;
    Mix_HaltMusic();
    Mix_FreeMusic(music_);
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
    Mix_HaltChannel(channel);
    voiceOnChannel_[static_cast<std::size_t>(channel)] = 0;
}

void MixerAudio::setVolume(VoiceId voice, float volume) {
    if (voice != 0 && voice == musicVoice_) {
        Mix_VolumeMusic(mixVolume(volume));
        return;
    }
    const int channel = channelOf(voice);
    if (channel >= 0) Mix_Volume(channel, mixVolume(volume));
}

bool MixerAudio::isPlaying(VoiceId voice) const {
    if (voice != 0 && voice == musicVoice_) return Mix_PlayingMusic() != 0;
    const int channel = channelOf(voice);
    return channel >= 0 && Mix_Playing(channel) != 0;
}

void MixerAudio::pauseAll(bool paused) {
    ready();
    if (!open_) return;
    if (paused) {
        Mix_Pause(-1);
        Mix_PauseMusic();
    } else {
        Mix_Resume(-1);
        Mix_ResumeMusic();
    }
}

}  // namespace ff::sdl
