#pragma once
// A small turn of a tall sprite (a swaying plant) drawn as a shear: each
// row blended straight, as far sideways as the turn takes the middle of
// that row, from one of two copies of its pixels half a pixel apart so
// that its edges stay smooth. A plant swaying through many
// angles then costs about what a straight sprite does and needs no copy
// per angle. The middle line lands where the turn puts it; the sides are
// off by at most half the width times the turn's sine, which on a sprite
// much taller than wide and turned a little does not show.
#include <cstddef>
#include <cstdint>

#include <pixman.h>

#include <SDL_rect.h>
#include <SDL_surface.h>

#include "platform/base/math.h"
#include "platform/sdl/kept_images.h"

namespace ff::sdl {

class ShearedRasters {
  public:
    // Copies shifted by halves of a pixel: an edge then lands within a
    // quarter of a pixel of its place, closer than a turned copy's
    // angle step puts it.
    static constexpr int kPhases = 2;
    // A sprite not drawn for this many frames (1 s at 60 fps) is dropped.
    static constexpr long long kKeepFrames = 60;
    // Past this many bytes of copies, the longest unused go first.
    static constexpr std::size_t kMaxBytes = 4u << 20;

    // Whether a sprite of `w` x `h` pixels turned by `radians` looks the
    // same sheared: at least half as tall again as wide, turned by 8° at most.
    static bool suits(int w, int h, float radians);

    struct Shifted {
        // Premultiplied, tint baked in; copy k is the picture moved right
        // by k / kPhases of a pixel, one pixel wider than it (but copy 0).
        pixman_image_t* phases[kPhases] = {};
        int w = 0, h = 0;  // the picture's own size
        void unref() const;
    };
    // `pixels` (premultiplied ARGB, known by `id`) multiplied by `tint`'s
    // colour (its alpha is not used), shifted: made now if not there. Null
    // images when they cannot be made.
    Shifted get(std::uint64_t id, const SDL_Surface* pixels, SDL_Color tint);

    // Once per frame: drops what has not been drawn for a while.
    void nextFrame() { kept_.nextFrame(); }
    // Drops every copy.
    void clear() { kept_.clear(); }

  private:
    struct Key {
        std::uint64_t id;
        std::uint32_t tint;
        bool operator==(const Key&) const = default;
    };
    struct KeyHash {
        std::size_t operator()(const Key& k) const;
    };
    KeptImages<Key, KeyHash, Shifted> kept_{kKeepFrames, kMaxBytes};
};

// Blends `sprite` onto `target` within `clip`, its centre at `centre`
// (window pixels) and turned by `radians` (clockwise on the screen), as
// sheared rows at `opacity`.
void blendSheared(pixman_image_t* target, const SDL_Rect& clip,
                  const ShearedRasters::Shifted& sprite, Vec2 centre, float radians, Uint8 opacity);

}  // namespace ff::sdl
