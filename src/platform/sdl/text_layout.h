#pragma once
// Lays styled runs out in a label's rectangle and renders them to a surface:
// words wrap at the rectangle's width, lines stack from the top, and the
// block sits in the rectangle by the label's alignment. Text that does not
// fit still shows, past the rectangle.
#include <vector>

#include <SDL_surface.h>

#include "platform/sdl/fonts.h"
#include "platform/ui/label.h"
#include "platform/ui/rich_text.h"

namespace ff::sdl {

struct TextImage {
    SDL_Surface* surface = nullptr;  // ARGB8888, owned by the caller; nullptr: nothing to draw
    // The surface's top-left corner relative to the rectangle's top-left,
    // in pixels, y down.
    int x = 0, y = 0;
};

// `pixelsPerUnit`: pixels per canvas unit where the label is drawn; the
// rectangle is rectWidth x rectHeight pixels. Colours are rendered with
// their opacity relative to `baseAlpha` (the label's own), which the caller
// applies when drawing, so a fading label needs no new surface.
TextImage renderText(Fonts& fonts, const std::vector<TextRun>& runs, float pixelsPerUnit,
                     int rectWidth, int rectHeight, TextAlign align, float baseAlpha);

}  // namespace ff::sdl
