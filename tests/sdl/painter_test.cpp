// Painting on the CPU region by region: a sprite drawn stretched, turned,
// sheared, mirrored, tinted or swaying (drawn as sheared rows), a fill or a
// ribbon, cut by damage rectangles at any place gives the very pixels of the
// same drawn whole (no seams where a rectangle cuts it), and so does painting
// them in two bands at once.
#include "platform/sdl/painter.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

namespace ff::sdl {
namespace {

constexpr int kW = 400, kH = 300;

// Pixels of the target.
std::vector<Uint32> pixelsOf(const SDL_Surface* s) {
    std::vector<Uint32> out;
    for (int y = 0; y < s->h; ++y) {
        const auto* row = reinterpret_cast<const Uint32*>(
            static_cast<const Uint8*>(s->pixels) + static_cast<std::ptrdiff_t>(y) * s->pitch);
        out.insert(out.end(), row, row + s->w);
    }
    return out;
}

struct Canvas {
    explicit Canvas(int pictureW = 37, int pictureH = 23) {
        painter.setCpuTarget(target);
        painter.setViewport(Viewport::fit(kW, kH));
        // A small picture of stripes and a see-through corner, with its
        // premultiplied pixels at hand as the sprite cache keeps them.
        SDL_Surface* picture =
            SDL_CreateRGBSurfaceWithFormat(0, pictureW, pictureH, 32, SDL_PIXELFORMAT_ARGB8888);
        for (int y = 0; y < picture->h; ++y)
            for (int x = 0; x < picture->w; ++x)
                static_cast<Uint32*>(picture->pixels)[y * picture->pitch / 4 + x] =
                    SDL_MapRGBA(picture->format, static_cast<Uint8>(x * 7), (x + y) % 3 ? 200 : 20,
                                static_cast<Uint8>(y * 11), x + y < 8 ? 90 : 255);
        texture = SDL_CreateTextureFromSurface(renderer, picture);
        SDL_SetTextureScaleMode(texture, SDL_ScaleModeLinear);
        info.pixels = picture;
        SDL_PremultiplyAlpha(picture->w, picture->h, SDL_PIXELFORMAT_ARGB8888, picture->pixels,
                             picture->pitch, SDL_PIXELFORMAT_ARGB8888, picture->pixels,
                             picture->pitch);
        info.id = 1;
        setTextureInfo(texture, &info);
    }
    ~Canvas() {
        SDL_DestroyTexture(texture);
        SDL_FreeSurface(info.pixels);
        SDL_DestroyRenderer(renderer);
        SDL_FreeSurface(target);
    }
    // The recorded shapes painted in `regions`, over a target that held
    // other pixels before: one by one, or all at once in two bands.
    std::vector<Uint32> paintIn(const std::vector<SDL_Rect>& regions, bool twoBands = false) {
        SDL_FillRect(target, nullptr, 0xff123456u);
        const Color ground{0.2f, 0.3f, 0.4f, 1};
        const std::size_t n = painter.list().commands().size();
        painter.alwaysTwoBands(twoBands);
        if (twoBands)
            painter.paint(regions, ground, 0, n, nullptr);
        else
            for (const SDL_Rect& r : regions) painter.paint(r, ground, 0, n, nullptr);
        SDL_RenderPresent(renderer);
        return pixelsOf(target);
    }

    SDL_Surface* target = SDL_CreateRGBSurfaceWithFormat(0, kW, kH, 32, SDL_PIXELFORMAT_ARGB8888);
    SDL_Renderer* renderer = SDL_CreateSoftwareRenderer(target);
    Painter painter{renderer};
    SDL_Texture* texture = nullptr;
    TextureInfo info;
};

Affine2 turnedBy(float degrees, float sx, float sy) {
    const float r = degrees * 3.14159265f / 180;
    return {std::cos(r) * sx, std::sin(r) * sx, -std::sin(r) * sy, std::cos(r) * sy, 0.3f, 0.1f};
}

long long differing(const std::vector<Uint32>& a, const std::vector<Uint32>& b) {
    long long n = 0;
    for (std::size_t i = 0; i < a.size(); ++i) n += a[i] != b[i];
    return n;
}

TEST(PainterOnCpu, ADrawCutByDamageRectanglesOrPaintedInTwoBandsMatchesTheSameDrawnWhole) {
    enum Kind { kSprite, kFill, kRibbon };
    struct Case {
        const char* what;
        Affine2 world;
        Kind kind;
        Color color;
        int w = 37, h = 23;  // the picture's pixels
    } cases[] = {
        {"at its own size", turnedBy(0, 1, 1), kSprite, {1, 1, 1, 1}},
        {"at its own size, tinted", turnedBy(0, 1, 1), kSprite, {0.5f, 0.9f, 0.3f, 0.7f}},
        {"stretched", turnedBy(0, 1.37f, 1.61f), kSprite, {1, 1, 1, 1}},
        {"stretched, half see-through", turnedBy(0, 1.37f, 1.61f), kSprite, {1, 1, 1, 0.5f}},
        {"stretched and tinted", turnedBy(0, 2.3f, 1.7f), kSprite, {0.3f, 0.6f, 1, 0.9f}},
        {"turned", turnedBy(7.3f, 1, 1), kSprite, {1, 1, 1, 1}},
        {"turned and tinted", turnedBy(-4.1f, 1, 1), kSprite, {1, 0.4f, 0.7f, 0.8f}},
        {"turned and stretched", turnedBy(21, 1.8f, 1.2f), kSprite, {1, 1, 1, 1}},
        {"sheared", {1.6f, 0, 0.7f, 1.4f, 0.3f, 0.1f}, kSprite, {1, 1, 1, 1}},
        {"mirrored and stretched", turnedBy(0, -1.5f, 1.3f), kSprite, {1, 1, 1, 1}},
        {"a translucent fill", turnedBy(0, 1.37f, 1.61f), kFill, {0.9f, 0.2f, 0.1f, 0.45f}},
        {"a turned fill", turnedBy(33, 2.1f, 1.3f), kFill, {0.1f, 0.8f, 0.3f, 0.8f}},
        {"a ribbon", turnedBy(0, 1, 1), kRibbon, {1, 0.9f, 0.2f, 0.75f}},
        {"tall and swaying", turnedBy(4.3f, 1, 1), kSprite, {1, 1, 1, 1}, 23, 61},
        {"tall, swaying, tinted", turnedBy(-6.2f, 1, 1), kSprite, {1, 0.4f, 0.7f, 0.8f}, 23, 61},
    };
    // Cuts through the shape at odd places, and the whole shape's box once more.
    const std::vector<SDL_Rect> cuts = {{0, 0, 187, 131},
                                        {187, 0, kW - 187, 131},
                                        {0, 131, 203, kH - 131},
                                        {203, 131, kW - 203, kH - 131}};
    for (const Case& c : cases) {
        Canvas canvas(c.w, c.h);
        // The picture at 1:1 in this viewport (22.5 pixels a unit).
        const Vec2 size{c.w / 22.5f, c.h / 22.5f};
        canvas.painter.begin();
        if (c.kind == kRibbon) {
            // A curve that doubles back over itself, thinning out.
            canvas.painter.beginRibbon();
            for (int i = 0; i < 24; ++i) {
                const float t = static_cast<float>(i) * 0.3f;
                canvas.painter.addRibbonPoint({std::cos(t) * 3 + t * 0.4f, std::sin(t * 1.3f) * 2},
                                              0.9f - static_cast<float>(i) * 0.03f);
            }
            canvas.painter.endRibbon(c.color);
        } else {
            canvas.painter.quad(c.world, -size * 0.5f, size,
                                c.kind == kFill ? nullptr : canvas.texture, c.color);
        }
        const std::vector<Uint32> whole = canvas.paintIn({{0, 0, kW, kH}});
        EXPECT_EQ(differing(whole, canvas.paintIn(cuts)), 0) << c.what << ", cut";
        EXPECT_EQ(differing(whole, canvas.paintIn(cuts, true)), 0) << c.what << ", cut, two bands";
        EXPECT_EQ(differing(whole, canvas.paintIn({{0, 0, kW, kH}}, true)), 0)
            << c.what << ", two bands";
        // Something was drawn at all.
        EXPECT_GT(differing(whole, Canvas{}.paintIn({{0, 0, kW, kH}})), 0) << c.what;
    }
}

}  // namespace
}  // namespace ff::sdl
