#pragma once
// Turned copies of sprites' pixels at the angles they are drawn at, in
// steps too small to see (corners within a pixel of where they belong),
// with their colour tint baked in, so that a fish that wobbles and tilts
// is resampled once per angle and then only blended, like a straight
// sprite. A copy not drawn for a while goes, and
// all of them together stay within a bound.
#include <cstddef>
#include <cstdint>

#include <pixman.h>

#include <SDL_surface.h>

#include "platform/sdl/kept_images.h"

namespace ff::sdl {

// Multiplies every (premultiplied) pixel's colour by the tint's.
void tintPixels(pixman_image_t* image, SDL_Color tint);
// `pixels` (ARGB) as pixman sees them, not copied; nullptr when that fails.
pixman_image_t* pixmanImageOf(const SDL_Surface* pixels);
// The colour of `tint` without its alpha, as a key.
std::uint32_t rgbOf(SDL_Color tint);

class TurnedRasters {
  public:
    // A copy not drawn for this many frames (1 s at 60 fps) is dropped.
    static constexpr long long kKeepFrames = 60;
    // Past this many bytes of copies, the longest unused go first.
    static constexpr std::size_t kMaxBytes = 8u << 20;

    struct Turned {
        pixman_image_t* image = nullptr;  // premultiplied, transparent around the picture
        int w = 0, h = 0;                 // its centre is the picture's centre
        void unref() const { pixman_image_unref(image); }
    };
    // `pixels` (premultiplied ARGB, known by `id`) turned by about `radians`
    // (clockwise on the screen, whose y goes down) and multiplied by `tint`'s
    // colour (its alpha is not used): the nearest step's copy, made now if
    // it is not there. Null image when it cannot be made.
    Turned get(std::uint64_t id, const SDL_Surface* pixels, float radians, SDL_Color tint);

    // Once per frame: drops what has not been drawn for a while.
    void nextFrame() { kept_.nextFrame(); }
    // Drops every copy.
    void clear() { kept_.clear(); }
    std::size_t bytes() const { return kept_.bytes(); }

  private:
    struct Key {
        std::uint64_t id;
        long long step;
        std::uint32_t tint;
        bool operator==(const Key&) const = default;
    };
    struct KeyHash {
        std::size_t operator()(const Key& k) const;
    };
    KeptImages<Key, KeyHash, Turned> kept_{kKeepFrames, kMaxBytes};
};

}  // namespace ff::sdl
