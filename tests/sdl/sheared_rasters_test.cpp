// A tall sprite turned a little and drawn as sheared rows looks like the
// same sprite turned: the middle of every row, the top and the bottom land
// where the turn puts them, and each row is as wide as the turned one's.
#include "platform/sdl/sheared_rasters.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

#include "platform/sdl/turned_rasters.h"

namespace ff::sdl {
namespace {

constexpr int kW = 160, kH = 200;
constexpr int kPictureW = 24, kPictureH = 90;

struct Pictures {
    Pictures() {
        // Opaque, as a plant's stem is, with premultiplied pixels.
        SDL_FillRect(picture, nullptr, 0xff3080c0u);
    }
    ~Pictures() {
        SDL_FreeSurface(picture);
        pixman_image_unref(sheared);
        pixman_image_unref(turned);
    }
    // Alpha of a pixel of `image`, 0 to 1.
    static double alpha(pixman_image_t* image, int x, int y) {
        const auto* data = pixman_image_get_data(image);
        return (data[y * pixman_image_get_stride(image) / 4 + x] >> 24) / 255.0;
    }
    // The alpha-weighted middle of row `y` of `image` and its coverage.
    static void row(pixman_image_t* image, int y, double& middle, double& width) {
        double sum = 0, moment = 0;
        for (int x = 0; x < kW; ++x) {
            sum += alpha(image, x, y);
            moment += alpha(image, x, y) * (x + 0.5);
        }
        middle = sum > 0 ? moment / sum : -1;
        width = sum;
    }

    SDL_Surface* picture =
        SDL_CreateRGBSurfaceWithFormat(0, kPictureW, kPictureH, 32, SDL_PIXELFORMAT_ARGB8888);
    pixman_image_t* sheared = pixman_image_create_bits(PIXMAN_a8r8g8b8, kW, kH, nullptr, 0);
    pixman_image_t* turned = pixman_image_create_bits(PIXMAN_a8r8g8b8, kW, kH, nullptr, 0);
};

TEST(ShearedRasters, ATallSpriteTurnedALittleLandsWhereTheTurnPutsIt) {
    const SDL_Color white{255, 255, 255, 255};
    for (double degrees : {-8.0, -5.0, -2.5, 0.7, 3.0, 5.0, 8.0}) {
        SCOPED_TRACE(degrees);
        Pictures p;
        const float turn = static_cast<float>(degrees * std::numbers::pi / 180);
        ASSERT_TRUE(ShearedRasters::suits(kPictureW, kPictureH, turn));
        TurnedRasters turnedRasters;
        const TurnedRasters::Turned t = turnedRasters.get(1, p.picture, turn, white);
        ASSERT_NE(t.image, nullptr);
        // The turned copy drawn at whole pixels, its centre a little off
        // the pixel grid, as sprites stand.
        const int x0 = 60, y0 = 40;
        const Vec2 centre{x0 + t.w * 0.5f, y0 + t.h * 0.5f};
        pixman_image_composite32(PIXMAN_OP_OVER, t.image, nullptr, p.turned, 0, 0, 0, 0, x0, y0,
                                 t.w, t.h);
        ShearedRasters shearedRasters;
        blendSheared(p.sheared, {0, 0, kW, kH}, shearedRasters.get(1, p.picture, white), centre,
                     turn, 255);

        // Rows that cross both long sides: each row's middle on the turn's
        // middle line (within the quarter pixel the half-pixel copies
        // leave), within a pixel of the turned copy's (whose angle
        // step leaves it up to half a pixel off) and as wide.
        const double c = std::cos(turn), s = std::sin(turn);
        const double band = 0.5 * kPictureH * c - kPictureW * std::abs(s) - 1;
        for (int y = static_cast<int>(centre.y - band); y < centre.y + band; ++y) {
            double middle = 0, width = 0, turnedMiddle = 0, turnedWidth = 0;
            Pictures::row(p.sheared, y, middle, width);
            Pictures::row(p.turned, y, turnedMiddle, turnedWidth);
            EXPECT_NEAR(middle, centre.x - (y + 0.5 - centre.y) * s / c, 0.26) << "row " << y;
            EXPECT_NEAR(middle, turnedMiddle, 1.0) << "row " << y;
            EXPECT_NEAR(width, turnedWidth, 1.0) << "row " << y;
        }
        // The middle line's two ends.
        int top = kH, bottom = -1;
        for (int y = 0; y < kH; ++y) {
            double middle = 0, width = 0;
            Pictures::row(p.sheared, y, middle, width);
            if (width <= 0.5) continue;
            top = std::min(top, y);
            bottom = std::max(bottom, y);
        }
        EXPECT_NEAR(top, centre.y - 0.5 * kPictureH * c, 1.0);
        EXPECT_NEAR(bottom + 1, centre.y + 0.5 * kPictureH * c, 1.0);
    }
}

}  // namespace
}  // namespace ff::sdl
