/*
 * Builds one table of function pointers for each SDL add-on library from functions linked into the
 * program. Each table is filled on the first call and lives until exit, so callers may keep the
 * pointer.
 */
#include "platform/sdl/libraries.h"

namespace ff::sdl {
namespace {

// The semicolon belongs to the macro, because the list is followed directly by `return table`.
#define FF_LIBRARY_LINK(prefix, name) table.name = &prefix##name;
// Linked in: nothing to load.
#define FF_LIBRARY_TABLE(Table, list, prefix)       \
    [] {                                            \
        Table table;                                \
        list(FF_LIBRARY_LINK, prefix) return table; \
    }()

}  // namespace

const MixerLibrary* mixerLibrary() {
    static const MixerLibrary library = FF_LIBRARY_TABLE(MixerLibrary, FF_MIXER_FUNCTIONS, Mix_);
    return &library;
}

const ImageLibrary* imageLibrary() {
    static const ImageLibrary library = FF_LIBRARY_TABLE(ImageLibrary, FF_IMAGE_FUNCTIONS, IMG_);
    return &library;
}

const TtfLibrary* ttfLibrary() {
    static const TtfLibrary library = FF_LIBRARY_TABLE(TtfLibrary, FF_TTF_FUNCTIONS, TTF_);
    return &library;
}

}  // namespace ff::sdl
