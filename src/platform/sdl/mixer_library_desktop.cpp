/*
 * Opens the SDL_mixer shared library at run time and fills the table by looking up each listed
 * function under its Mix_ name.
 */
#include "platform/sdl/mixer_library.h"

#include <SDL_loadso.h>

namespace ff::sdl {
namespace {

constexpr const char* kLibrary = "libSDL2_mixer-2.0.so.0";

const MixerLibrary* load() {
    void* handle = SDL_LoadObject(kLibrary);
    if (!handle) return nullptr;
    static MixerLibrary library;
    bool complete = true;
#define FF_MIXER_LOAD(name)                                                               \
    library.name =                                                                        \
        reinterpret_cast<decltype(library.name)>(SDL_LoadFunction(handle, "Mix_" #name)); \
    complete = complete && library.name;
    // One missing name makes the whole load count as failed.
    FF_MIXER_FUNCTIONS(FF_MIXER_LOAD)
#undef FF_MIXER_LOAD
    // Kept loaded for good: its audio thread may run until the process ends.
    return complete ? &library : nullptr;
}

}  // namespace

const MixerLibrary* mixerLibrary() {
    // Initialised once even if threads race here; a failed load is remembered too, as nullptr.
    static const MixerLibrary* const library = load();
    return library;
}

}  // namespace ff::sdl
