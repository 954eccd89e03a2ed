#include "platform/sdl/libraries.h"

#include <SDL_loadso.h>

namespace ff::sdl {
namespace {

// Each function by its name in the library; `complete` goes false if one is missing.
#define FF_LIBRARY_LOAD(prefix, name)                                                             \
    table.name = reinterpret_cast<decltype(table.name)>(SDL_LoadFunction(handle, #prefix #name)); \
    complete = complete && table.name;

// Libraries stay loaded for good: their threads (sound) may run until the process ends.
#define FF_LIBRARY_TABLE(Table, file, list, prefix)                    \
    [] {                                                               \
        static Table table;                                            \
        void* handle = SDL_LoadObject(file);                           \
        bool complete = handle != nullptr;                             \
        if (complete) {                                                \
            list(FF_LIBRARY_LOAD, prefix)                              \
        }                                                              \
        return complete ? &table : static_cast<const Table*>(nullptr); \
    }()

}  // namespace

const MixerLibrary* mixerLibrary() {
    static const MixerLibrary* const library =
        FF_LIBRARY_TABLE(MixerLibrary, "libSDL2_mixer-2.0.so.0", FF_MIXER_FUNCTIONS, Mix_);
    return library;
}

const ImageLibrary* imageLibrary() {
    static const ImageLibrary* const library =
        FF_LIBRARY_TABLE(ImageLibrary, "libSDL2_image-2.0.so.0", FF_IMAGE_FUNCTIONS, IMG_);
    return library;
}

const TtfLibrary* ttfLibrary() {
    static const TtfLibrary* const library =
        FF_LIBRARY_TABLE(TtfLibrary, "libSDL2_ttf-2.0.so.0", FF_TTF_FUNCTIONS, TTF_);
    return library;
}

}  // namespace ff::sdl
