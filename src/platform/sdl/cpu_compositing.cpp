/*
 * Draws pictures, filled rectangles and triangle strips into a pixman image on the CPU. Colours
 * arrive with straight alpha and are premultiplied before pixman sees them. Each function finds
 * the visible part or sets a clip, picks an operator and releases the pixman images it created;
 * the target and source pictures stay the caller's.
 */
#include "platform/sdl/cpu_compositing.h"

#include <cmath>
#include <vector>

namespace ff::sdl {
namespace {

std::uint16_t wide(unsigned v) {
    // Stretches 8 bits to 16 so that the ends meet exactly: 255 * 257 = 65535.
    return static_cast<std::uint16_t>(v * 257);
}

// Premultiplied, as pixman composites.
pixman_color_t premultiplied(SDL_Color c) {
    // Multiplies before dividing to keep precision, rounding down: 200 at alpha 128 gives 25600 /
    // 255 = 100, widened to 25700.
    auto channel = [&](Uint8 v) { return wide(v * c.a / 255u); };
    return {channel(c.r), channel(c.g), channel(c.b), wide(c.a)};
}

// A solid mask of `opacity`; nullptr when it is full.
pixman_image_t* opacityMask(Uint8 opacity) {
    if (opacity == 255) return nullptr;
    const pixman_color_t c{wide(opacity), wide(opacity), wide(opacity), wide(opacity)};
    return pixman_image_create_solid_fill(&c);
}

void composite(pixman_op_t op, pixman_image_t* target, const SDL_Rect& clip, pixman_image_t* image,
               pixman_image_t* mask, int x, int y) {
    const SDL_Rect box{x, y, pixman_image_get_width(image), pixman_image_get_height(image)};
    SDL_Rect shown;
    if (!SDL_IntersectRect(&box, &clip, &shown)) return;
    // The source offset skips what the clip cuts off: with x = -10 and a clip starting at 0,
    // reading starts at the picture's column 10.
    pixman_image_composite32(op, image, mask, target, shown.x - x, shown.y - y, 0, 0, shown.x,
                             shown.y, shown.w, shown.h);
}

}  // namespace

void compositeImage(pixman_image_t* target, const SDL_Rect& clip, pixman_image_t* image, int x,
                    int y, Uint8 opacity, bool opaque) {
    pixman_image_t* mask = opacityMask(opacity);
    // A plain copy is right just when nothing shows through; a mask lets the ground through even
    // for an opaque picture.
    composite(opaque && !mask ? PIXMAN_OP_SRC : PIXMAN_OP_OVER, target, clip, image, mask, x, y);
    if (mask) pixman_image_unref(mask);
}

void compositeResampled(pixman_image_t* target, const SDL_Rect& area, pixman_image_t* image,
                        SDL_Color tint) {
    // Source and target use the same coordinates, so any shift or scaling has to come from the
    // image's own transform.
    auto over = [&](pixman_op_t op, pixman_image_t* mask) {
        pixman_image_composite32(op, image, mask, target, area.x, area.y, 0, 0, area.x, area.y,
                                 area.w, area.h);
    };
    pixman_image_t* mask = opacityMask(tint.a);
    // A white tint changes no colour, so one blend does. Other tints need two passes, as colour
    // and coverage scale differently.
    if (tint.r == 255 && tint.g == 255 && tint.b == 255) {
        over(PIXMAN_OP_OVER, mask);
        if (mask) pixman_image_unref(mask);
        return;
    }
    // What shows through: the ground times one minus the picture's opacity.
    over(PIXMAN_OP_OUT_REVERSE, mask);
    if (mask) pixman_image_unref(mask);
    // Then the picture's colour times the tint, channel by channel.
    const pixman_color_t c = premultiplied(tint);
    pixman_image_t* colour = pixman_image_create_solid_fill(&c);
    if (!colour) return;
    // Without component alpha, pixman would use just the mask's alpha and lose the tint's colour.
    pixman_image_set_component_alpha(colour, 1);
    over(PIXMAN_OP_ADD, colour);
    pixman_image_unref(colour);
}

void fillRectangle(pixman_image_t* target, const SDL_Rect& clip, const SDL_FRect& r, SDL_Color c) {
    // Rounds both edges, not the size, so neighbours meet without a gap: x = 0.4, w = 1.2 covers
    // columns 0 and 1, and a rectangle from 1.6 starts at column 2.
    const int x0 = static_cast<int>(std::lround(r.x)), y0 = static_cast<int>(std::lround(r.y));
    const SDL_Rect box{x0, y0, static_cast<int>(std::lround(r.x + r.w)) - x0,
                       static_cast<int>(std::lround(r.y + r.h)) - y0};
    SDL_Rect shown;
    if (!SDL_IntersectRect(&box, &clip, &shown)) return;
    const pixman_color_t colour = premultiplied(c);
    pixman_image_t* solid = pixman_image_create_solid_fill(&colour);
    if (!solid) return;
    pixman_image_composite32(c.a == 255 ? PIXMAN_OP_SRC : PIXMAN_OP_OVER, solid, nullptr, target, 0,
                             0, 0, 0, shown.x, shown.y, shown.w, shown.h);
    pixman_image_unref(solid);
}

void fillStrip(pixman_image_t* target, const SDL_Rect& clip, const SDL_Vertex* v, int count,
               SDL_Color c) {
    // Kept per thread from call to call: drawing allocates nothing once warm.
    thread_local std::vector<pixman_triangle_t> triangles;
    triangles.clear();
    auto point = [&](int i) {
        return pixman_point_fixed_t{pixman_double_to_fixed(v[i].position.x),
                                    pixman_double_to_fixed(v[i].position.y)};
    };
    // Vertices come in pairs across the strip. Four give triangles (0, 1, 2) and (1, 3, 2); an
    // unpaired last vertex is ignored, and fewer than four draw nothing.
    for (int i = 2; i + 1 < count; i += 2) {
        triangles.push_back({point(i - 2), point(i - 1), point(i)});
        triangles.push_back({point(i - 1), point(i + 1), point(i)});
    }
    if (triangles.empty()) return;
    const pixman_color_t colour = premultiplied(c);
    pixman_image_t* solid = pixman_image_create_solid_fill(&colour);
    if (!solid) return;
    pixman_region32_t region;
    pixman_region32_init_rect(&region, clip.x, clip.y, static_cast<unsigned>(clip.w),
                              static_cast<unsigned>(clip.h));
    // pixman copies the region, so it can be freed below.
    pixman_image_set_clip_region32(target, &region);
    // One coverage mask for them all: where two overlap, it is not blended twice.
    pixman_composite_triangles(PIXMAN_OP_OVER, solid, target, PIXMAN_a8, 0, 0, 0, 0,
                               static_cast<int>(triangles.size()), triangles.data());
    // Leaves the target without a clip, even if it had one before the call.
    pixman_image_set_clip_region32(target, nullptr);
    pixman_region32_fini(&region);
    pixman_image_unref(solid);
}

}  // namespace ff::sdl
