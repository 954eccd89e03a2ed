#include "platform/sdl/mixer_library.h"

namespace ff::sdl {

// Linked in: nothing to load.
const MixerLibrary* mixerLibrary() {
    static const MixerLibrary library = [] {
        MixerLibrary l;
#define FF_MIXER_LINKED(name) l.name = &Mix_##name;
        FF_MIXER_FUNCTIONS(FF_MIXER_LINKED)
#undef FF_MIXER_LINKED
        return l;
    }();
    return &library;
}

}  // namespace ff::sdl
