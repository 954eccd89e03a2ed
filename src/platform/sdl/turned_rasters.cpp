#include "platform/sdl/turned_rasters.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace ff::sdl {

std::uint32_t rgbOf(SDL_Color c) {
    return static_cast<std::uint32_t>(c.r) << 16 | static_cast<std::uint32_t>(c.g) << 8 | c.b;
}

void tintPixels(pixman_image_t* image, SDL_Color tint) {
    if (rgbOf(tint) == 0xffffff) return;
    auto* data = pixman_image_get_data(image);
    const int stride = pixman_image_get_stride(image) / 4;
    const int w = pixman_image_get_width(image), h = pixman_image_get_height(image);
    auto scale = [](std::uint32_t v, int shift, Uint8 by) {
        return ((v >> shift & 0xff) * by + 127) / 255 << shift;
    };
    for (int y = 0; y < h; ++y)
        for (std::uint32_t* p = data + static_cast<std::ptrdiff_t>(y) * stride;
             p < data + static_cast<std::ptrdiff_t>(y) * stride + w; ++p)
            *p = (*p & 0xff000000u) | scale(*p, 16, tint.r) | scale(*p, 8, tint.g) |
                 scale(*p, 0, tint.b);
}

pixman_image_t* pixmanImageOf(const SDL_Surface* pixels) {
    return pixman_image_create_bits(PIXMAN_a8r8g8b8, pixels->w, pixels->h,
                                    static_cast<uint32_t*>(const_cast<void*>(pixels->pixels)),
                                    pixels->pitch);
}

std::size_t TurnedRasters::KeyHash::operator()(const Key& k) const {
    return std::hash<std::uint64_t>()(k.id * 0x9e3779b97f4a7c15ull ^
                                      static_cast<std::uint64_t>(k.step) << 24 ^ k.tint);
}

TurnedRasters::Turned TurnedRasters::get(std::uint64_t id, const SDL_Surface* pixels, float radians,
                                         SDL_Color tint) {
    // A step that moves the picture's corners by two pixels: the nearest
    // step leaves them within a pixel of where they belong, and a sprite
    // that keeps turning (a fish's wobble) is resampled half as often as
    // at steps of one.
    const double reach = 0.5 * std::hypot(pixels->w, pixels->h);
    const double step = 2.0 / std::max(1.0, reach);
    const double turn = std::remainder(static_cast<double>(radians), 2 * std::numbers::pi);
    const long long index = std::llround(turn / step);
    const Key key{id, index, rgbOf(tint)};
    if (const Turned* kept = kept_.find(key)) return *kept;
    const double angle = static_cast<double>(index) * step;
    const double c = std::cos(angle), s = std::sin(angle);
    const int w = pixels->w, h = pixels->h;
    // One pixel to spare on every side for the smoothed rim.
    const int tw = static_cast<int>(std::ceil(w * std::abs(c) + h * std::abs(s))) + 2;
    const int th = static_cast<int>(std::ceil(w * std::abs(s) + h * std::abs(c))) + 2;
    pixman_image_t* out = pixman_image_create_bits(PIXMAN_a8r8g8b8, tw, th, nullptr, 0);
    pixman_image_t* src = pixmanImageOf(pixels);
    if (!out || !src) {
        for (pixman_image_t* image : {out, src})
            if (image) pixman_image_unref(image);
        return {};
    }
    // From a pixel of the copy back to the picture: turned the other way
    // about the two centres.
    const double ox = tw * 0.5, oy = th * 0.5, px = w * 0.5, py = h * 0.5;
    pixman_transform_t t{{{pixman_double_to_fixed(c), pixman_double_to_fixed(s),
                           pixman_double_to_fixed(px - (c * ox + s * oy))},
                          {pixman_double_to_fixed(-s), pixman_double_to_fixed(c),
                           pixman_double_to_fixed(py - (-s * ox + c * oy))},
                          {0, 0, pixman_fixed_1}}};
    pixman_image_set_transform(src, &t);
    pixman_image_set_filter(src, PIXMAN_FILTER_BILINEAR, nullptr, 0);
    pixman_image_composite32(PIXMAN_OP_SRC, src, nullptr, out, 0, 0, 0, 0, 0, 0, tw, th);
    pixman_image_unref(src);
    tintPixels(out, tint);
    const Turned* kept = kept_.keep(key, {out, tw, th}, static_cast<std::size_t>(tw) * th * 4);
    return kept ? *kept : Turned{};
}

}  // namespace ff::sdl
