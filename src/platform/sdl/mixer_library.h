#pragma once
// SDL_mixer's functions, reached through a table so that the desktop game
// loads the library only when the sound device opens (on that thread):
// with its many decoders it takes longer to load than a window takes to
// show its first frame. The browser build links it in and fills the table
// at once (src/platform/web/sdl).
#include <SDL_mixer.h>

namespace ff::sdl {

// Every Mix_ function the game calls, without the prefix.
// clang-format off
#define FF_MIXER_FUNCTIONS(X)                                                    \
    X(OpenAudio) X(CloseAudio) X(AllocateChannels)                               \
    X(LoadWAV_RW) X(FreeChunk) X(PlayChannelTimed) X(Volume) X(HaltChannel)      \
    X(Playing) X(Pause) X(Resume)                                                \
    X(LoadMUS) X(FreeMusic) X(PlayMusic) X(VolumeMusic) X(HaltMusic)             \
    X(PlayingMusic) X(PauseMusic) X(ResumeMusic)
// clang-format on

struct MixerLibrary {
#define FF_MIXER_FIELD(name) decltype(&Mix_##name) name = nullptr;
    FF_MIXER_FUNCTIONS(FF_MIXER_FIELD)
#undef FF_MIXER_FIELD
};

// The table, loaded on the first call from any thread; nullptr (the reason
// in SDL_GetError) when the library or one of its functions is missing.
const MixerLibrary* mixerLibrary();

}  // namespace ff::sdl
