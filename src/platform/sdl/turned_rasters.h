#pragma once
// Turned copies of sprites' pixels at the angles they are drawn at, in
// steps too small to see (corners within a pixel of where they belong),
// with their colour tint baked in, so that a fish that wobbles and tilts
// is resampled once per angle and then only blended, like a straight
// sprite. A copy not drawn for a while goes, and
// all of them together stay within a bound.
#include <cstddef>
#include <cstdint>
#include <unordered_map>

#include <pixman.h>

#include <SDL_surface.h>

namespace ff::sdl {

class TurnedRasters {
  public:
    // A copy not drawn for this many frames (1 s at 60 fps) is dropped.
    static constexpr long long kKeepFrames = 60;
    // Past this many bytes of copies, the longest unused go first.
    static constexpr std::size_t kMaxBytes = 8u << 20;

    TurnedRasters() = default;
    ~TurnedRasters();
    TurnedRasters(const TurnedRasters&) = delete;
    TurnedRasters& operator=(const TurnedRasters&) = delete;

    struct Turned {
        pixman_image_t* image = nullptr;  // premultiplied, transparent around the picture
        int w = 0, h = 0;                 // its centre is the picture's centre
    };
    // `pixels` (premultiplied ARGB, known by `id`) turned by about `radians`
    // (clockwise on the screen, whose y goes down) and multiplied by `tint`'s
    // colour (its alpha is not used): the nearest step's copy, made now if
    // it is not there. Null image when it cannot be made.
    Turned get(std::uint64_t id, const SDL_Surface* pixels, float radians, SDL_Color tint);

    // Once per frame: drops what has not been drawn for a while.
    void nextFrame();
    // Drops every copy.
    void clear();
    std::size_t bytes() const { return bytes_; }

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
    struct Entry {
        Turned turned;
        std::size_t bytes = 0;
        long long lastUsed = 0;
    };
    void drop(std::unordered_map<Key, Entry, KeyHash>::iterator it);
    void keepWithinBound();

    std::unordered_map<Key, Entry, KeyHash> entries_;
    std::size_t bytes_ = 0;
    long long frame_ = 0;
};

}  // namespace ff::sdl
