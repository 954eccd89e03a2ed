#pragma once
// SDL_mixer's, SDL_image's and SDL_ttf's functions, reached through tables
// so that the desktop game loads each library when it is first needed
// rather than before its first frame: with the decoders and the font
// shaping they bring, they take longer to load than a window takes to show
// a picture. The sound device loads SDL_mixer on its own thread, a picture
// worker SDL_image, the first label SDL_ttf. The browser build links them in
// and fills the tables at once (src/platform/web/sdl).
#include <SDL_image.h>
#include <SDL_mixer.h>
#include <SDL_ttf.h>

namespace ff::sdl {

// The functions the game calls, each as X(prefix, name).
// clang-format off
#define FF_MIXER_FUNCTIONS(X, P)                                                  \
    X(P, OpenAudio) X(P, CloseAudio) X(P, AllocateChannels)                       \
    X(P, LoadWAV_RW) X(P, FreeChunk) X(P, PlayChannelTimed) X(P, Volume)          \
    X(P, HaltChannel) X(P, Playing) X(P, Pause) X(P, Resume)                      \
    X(P, LoadMUS) X(P, FreeMusic) X(P, PlayMusic) X(P, VolumeMusic)               \
    X(P, HaltMusic) X(P, PlayingMusic) X(P, PauseMusic) X(P, ResumeMusic)
#define FF_IMAGE_FUNCTIONS(X, P) X(P, LoadSizedSVG_RW) X(P, SavePNG)
#define FF_TTF_FUNCTIONS(X, P)                                                    \
    X(P, WasInit) X(P, Init) X(P, OpenFont) X(P, CloseFont) X(P, SetFontStyle)    \
    X(P, GlyphIsProvided32) X(P, SizeUTF8) X(P, FontAscent) X(P, FontLineSkip)    \
    X(P, RenderUTF8_Blended)
// clang-format on

#define FF_LIBRARY_FIELD(prefix, name) decltype(&prefix##name) name = nullptr;
struct MixerLibrary {
    FF_MIXER_FUNCTIONS(FF_LIBRARY_FIELD, Mix_)
};
struct ImageLibrary {
    FF_IMAGE_FUNCTIONS(FF_LIBRARY_FIELD, IMG_)
};
struct TtfLibrary {
    FF_TTF_FUNCTIONS(FF_LIBRARY_FIELD, TTF_)
};
#undef FF_LIBRARY_FIELD

// Each table, loaded on its first call from any thread and then kept;
// nullptr (the reason in SDL_GetError) when the library or one of its
// functions is missing.
const MixerLibrary* mixerLibrary();
const ImageLibrary* imageLibrary();
const TtfLibrary* ttfLibrary();

}  // namespace ff::sdl
