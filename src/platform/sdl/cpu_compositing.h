#pragma once
// The few ways the painter composites onto pixels in memory, all through
// pixman on premultiplied colour, each inside a clip rectangle so that a
// draw cut by a damage rectangle gives the pixels of the same draw whole.
#include <cstdint>

#include <SDL_pixels.h>
#include <SDL_rect.h>
#include <SDL_render.h>
#include <pixman.h>

namespace ff::sdl {

// `image` (premultiplied) over `target` with its top-left at (x, y), at
// `opacity`; `opaque`: it has no see-through pixel (then it is copied).
void compositeImage(pixman_image_t* target, const SDL_Rect& clip, pixman_image_t* image, int x,
                    int y, Uint8 opacity, bool opaque = false);
// `image`, its transform mapping target pixels to its own, over `area` of
// the target, each pixel's colour multiplied by `tint` (its alpha is the
// opacity): with a colour, as two passes, what shows through, then the
// tinted colour.
void compositeResampled(pixman_image_t* target, const SDL_Rect& area, pixman_image_t* image,
                        SDL_Color tint);
// A straight rectangle of colour (not premultiplied), its edges rounded to pixels.
void fillRectangle(pixman_image_t* target, const SDL_Rect& clip, const SDL_FRect& r, SDL_Color c);
// A strip of triangles of one colour with smoothed edges, where they
// overlap counted once: two a pair of vertices after the first pair,
// (v0, v1, v2) and (v1, v3, v2), then (v2, v3, v4) and (v3, v5, v4)...
void fillStrip(pixman_image_t* target, const SDL_Rect& clip, const SDL_Vertex* v, int count,
               SDL_Color c);

}  // namespace ff::sdl
