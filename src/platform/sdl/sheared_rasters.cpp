#include "platform/sdl/sheared_rasters.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "platform/sdl/turned_rasters.h"

namespace ff::sdl {
namespace {

constexpr double kMaxShearRadians = 8 * std::numbers::pi / 180;
constexpr double kMinTallness = 1.5;

// `pixels` moved right by `shift` of a pixel (0 to 1) into a copy one pixel
// wider: each pixel mixed with its left neighbour.
pixman_image_t* shifted(const SDL_Surface* pixels, double shift) {
    pixman_image_t* src = pixmanImageOf(pixels);
    pixman_image_t* out =
        pixman_image_create_bits(PIXMAN_a8r8g8b8, pixels->w + 1, pixels->h, nullptr, 0);
    if (src && out) {
        pixman_transform_t t;
        pixman_transform_init_translate(&t, pixman_double_to_fixed(-shift), 0);
        pixman_image_set_transform(src, &t);
        pixman_image_set_filter(src, PIXMAN_FILTER_BILINEAR, nullptr, 0);
        pixman_image_composite32(PIXMAN_OP_SRC, src, nullptr, out, 0, 0, 0, 0, 0, 0, pixels->w + 1,
                                 pixels->h);
    } else if (out) {
        pixman_image_unref(out);
        out = nullptr;
    }
    if (src) pixman_image_unref(src);
    return out;
}

}  // namespace

bool ShearedRasters::suits(int w, int h, float radians) {
    return h >= kMinTallness * w && std::abs(radians) <= kMaxShearRadians;
}

std::size_t ShearedRasters::KeyHash::operator()(const Key& k) const {
    return std::hash<std::uint64_t>()(k.id * 0x9e3779b97f4a7c15ull ^ k.tint);
}

void ShearedRasters::Shifted::unref() const {
    for (pixman_image_t* image : phases)
        if (image) pixman_image_unref(image);
}

ShearedRasters::Shifted ShearedRasters::get(std::uint64_t id, const SDL_Surface* pixels,
                                            SDL_Color tint) {
    const Key key{id, rgbOf(tint)};
    if (const Shifted* kept = kept_.find(key)) return *kept;
    Shifted made{{}, pixels->w, pixels->h};
    // Untinted, the picture itself is the unshifted copy (its pixels stay
    // while its id is drawn).
    made.phases[0] = rgbOf(tint) == 0xffffff ? pixmanImageOf(pixels) : shifted(pixels, 0);
    std::size_t bytes = 0;
    for (int k = 1; k < kPhases; ++k) {
        made.phases[k] = shifted(pixels, static_cast<double>(k) / kPhases);
        bytes += static_cast<std::size_t>(pixels->w + 1) * pixels->h * 4;
    }
    if (rgbOf(tint) != 0xffffff) bytes += static_cast<std::size_t>(pixels->w + 1) * pixels->h * 4;
    if (std::find(std::begin(made.phases), std::end(made.phases), nullptr) !=
        std::end(made.phases)) {
        made.unref();
        return {};
    }
    for (int k = rgbOf(tint) == 0xffffff; k < kPhases; ++k) tintPixels(made.phases[k], tint);
    const Shifted* kept = kept_.keep(key, made, bytes);
    return kept ? *kept : Shifted{};
}

void blendSheared(pixman_image_t* target, const SDL_Rect& clip,
                  const ShearedRasters::Shifted& sprite, Vec2 centre, float radians,
                  Uint8 opacity) {
    pixman_image_t* mask = nullptr;
    if (opacity < 255) {
        const uint16_t a = static_cast<uint16_t>(opacity * 257);
        const pixman_color_t c{a, a, a, a};
        mask = pixman_image_create_solid_fill(&c);
    }
    const double c = std::cos(radians), s = std::sin(radians);
    // Rows of the window the turned picture spans, within the clip.
    const double reach = 0.5 * sprite.h * c;
    const int first = std::max(clip.y, static_cast<int>(std::floor(centre.y - reach)));
    const int end = std::min(clip.y + clip.h, static_cast<int>(std::ceil(centre.y + reach)) + 1);
    // Window rows drawn from consecutive picture rows at one place and
    // shift go in one blend.
    struct Run {
        int from = 0, to = 0;  // window rows
        int row = 0;           // the picture's row at `from`
        int x = 0, phase = 0;  // where the copy's left edge goes, which copy
    } run;
    auto blendRun = [&] {
        const int w = sprite.w + (run.phase > 0);
        const int x0 = std::max(run.x, clip.x), x1 = std::min(run.x + w, clip.x + clip.w);
        if (run.to > run.from && x1 > x0)
            pixman_image_composite32(PIXMAN_OP_OVER, sprite.phases[run.phase], mask, target,
                                     x0 - run.x, run.row, 0, 0, x0, run.from, x1 - x0,
                                     run.to - run.from);
    };
    for (int y = first; y < end; ++y) {
        // Down the picture's middle line from its centre to this window
        // row, and the picture's row nearest there.
        const double along = (y + 0.5 - centre.y) / c;
        const int row = static_cast<int>(std::floor(along + 0.5 * sprite.h));
        if (row < 0 || row >= sprite.h) continue;
        const double left = centre.x - along * s - 0.5 * sprite.w;
        double whole = std::floor(left);
        int phase = static_cast<int>(std::lround((left - whole) * ShearedRasters::kPhases));
        if (phase == ShearedRasters::kPhases) {
            phase = 0;
            whole += 1;
        }
        const int x = static_cast<int>(whole);
        if (run.to == y && run.x == x && run.phase == phase && run.row + (y - run.from) == row) {
            run.to = y + 1;
            continue;
        }
        blendRun();
        run = {y, y + 1, row, x, phase};
    }
    blendRun();
    if (mask) pixman_image_unref(mask);
}

}  // namespace ff::sdl
