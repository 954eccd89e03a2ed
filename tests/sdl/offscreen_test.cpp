// The offscreen picture of a small scene, checked at chosen pixels: a
// drawing fault (a lost rotation, mirror, tint, opacity, canvas order,
// particle or trail, a lost scroll view clip or disabled look) changes a
// colour here.
#include <SDL_image.h>

#include <cstdlib>

#include <gtest/gtest.h>

#include "platform/headless/headless.h"
#include "platform/sdl/offscreen.h"
#include "support/test_support.h"

namespace ff::sdl {
namespace {

constexpr float kTolerance = 3.0f / 255;

// A canvas point (origin at the centre, y up) as a pixel of the 1920 x 1080 picture.
struct At {
    int x, y;
};
At canvasPoint(float cx, float cy) {
    return {static_cast<int>(960 + cx), static_cast<int>(540 - cy)};
}

void expectColor(const Offscreen& shot, At p, Color want, const char* what) {
    Color got = shot.pixel(p.x, p.y);
    EXPECT_NEAR(got.r, want.r, kTolerance) << what;
    EXPECT_NEAR(got.g, want.g, kTolerance) << what;
    EXPECT_NEAR(got.b, want.b, kTolerance) << what;
}

// Pixels in a canvas box (min and max corners) that pass `test`.
template <class Test>
int countPixels(const Offscreen& shot, Vec2 min, Vec2 max, Test test) {
    int n = 0;
    for (int cy = static_cast<int>(min.y); cy < max.y; cy += 2)
        for (int cx = static_cast<int>(min.x); cx < max.x; cx += 2) {
            At p = canvasPoint(static_cast<float>(cx), static_cast<float>(cy));
            if (test(shot.pixel(p.x, p.y))) ++n;
        }
    return n;
}

class OffscreenTest : public ::testing::Test {
  protected:
    void SetUp() override {
        ASSERT_TRUE(game.load("DrawingTest"));
        // The comet flies right for two frames, drawing its trail.
        for (float x : {-5.0f, -4.0f, -3.0f}) {
            game.node("Comet")->setPosition({x, -3.7f, 0});
            game.frames(1);
        }
        shot.render(game.engine());
        ASSERT_TRUE(shot.ok());
    }
    test::TempDir dir;
    Headless game{dir.path(), 1, test::assetRoots("sdl/fixtures")};
    Offscreen shot{dir.file("cache")};
};

TEST_F(OffscreenTest, PicturesKeepTheirPlaceTurnMirrorTintAndOpacity) {
    const Color blue{0, 0, 1}, yellow{1, 1, 0}, background{0.2f, 0.2f, 0.2f};
    struct Case {
        const char* what;
        float cx, cy;
        Color want;
    } cases[] = {
        {"background", 0, 300, background},
        {"plain, left half", -650, 200, blue},
        {"plain, right half", -550, 200, yellow},
        {"mirrored, left half", -650, -200, yellow},
        {"mirrored, right half", -550, -200, blue},
        {"turned a quarter: right half on top", -200, 250, yellow},
        {"turned a quarter: left half below", -200, 150, blue},
        {"turned a quarter: nothing where it lay unturned", -280, 200, background},
        {"tinted disc", -200, -200, {1, 0, 0}},
        {"outside the disc, inside its rectangle", -245, -155, background},
        {"half opaque white over grey", 200, 200, {0.6f, 0.6f, 0.6f}},
        {"red in a half opaque group", 200, -200, {0.6f, 0.1f, 0.1f}},
        {"the higher canvas covers, though first in the tree", 0, -250, {0, 1, 0}},
        {"the lower canvas shows around it", 80, -250, {1, 0, 1}},
        {"a particle", -799, -400, {1, 0.5f, 0}},
        {"the trail behind the comet", -432, -400, {0, 1, 1}},
        {"nothing beside the trail", -432, -440, background},
        // White, dimmed, over grey.
        {"a button that is not interactable looks dimmed", 200, 420, {0.48f, 0.48f, 0.48f}},
        {"an interactable button does not", 350, 420, {1, 1, 1}},
    };
    for (const Case& c : cases) expectColor(shot, canvasPoint(c.cx, c.cy), c.want, c.what);
}

TEST_F(OffscreenTest, LabelsAreDrawnAlignedAndTurned) {
    auto white = [](Color c) { return c.r > 0.8f && c.g > 0.8f && c.b > 0.8f; };
    auto yellow = [](Color c) { return c.r > 0.8f && c.g > 0.8f && c.b < 0.2f; };
    // "Hello" at 80 units is far narrower than its 400-unit rectangle.
    EXPECT_GT(countPixels(shot, {400, 100}, {600, 300}, white), 50)
        << "left-aligned text on the left";
    EXPECT_EQ(countPixels(shot, {650, 100}, {800, 300}, white), 0) << "nothing on the right";
    // Turned half a turn, its left edge is on the right.
    EXPECT_GT(countPixels(shot, {600, -300}, {800, -100}, yellow), 50)
        << "turned text on the right";
    EXPECT_EQ(countPixels(shot, {400, -300}, {550, -100}, yellow), 0) << "nothing on the left";
}

TEST_F(OffscreenTest, ScrollContentShowsOnlyInsideItsViewport) {
    const Color orange{1, 0.5f, 0}, background{0.2f, 0.2f, 0.2f};
    // The content is 400 x 240 around a 200 x 100 viewport centred at (-400, 420).
    struct Case {
        const char* what;
        float cx, cy;
        Color want;
    } cases[] = {
        {"inside", -320, 390, orange},          {"left of it", -560, 420, background},
        {"right of it", -240, 390, background}, {"above it", -320, 500, background},
        {"below it", -320, 340, background},
    };
    for (const Case& c : cases) expectColor(shot, canvasPoint(c.cx, c.cy), c.want, c.what);
    // The text runs on past the viewport's right edge.
    auto white = [](Color c) { return c.r > 0.8f && c.g > 0.8f && c.b > 0.8f; };
    EXPECT_GT(countPixels(shot, {-500, 370}, {-300, 470}, white), 50) << "text inside";
    EXPECT_EQ(countPixels(shot, {-298, 370}, {-100, 470}, white), 0) << "text outside";
}

TEST_F(OffscreenTest, PngHoldsThePicture) {
    const std::string file = dir.file("shot.png");
    ASSERT_TRUE(shot.savePng(file));
    // FF_KEEP_SHOT=FILE keeps a copy to look at.
    if (const char* keep = std::getenv("FF_KEEP_SHOT")) shot.savePng(keep);
    SDL_Surface* png = IMG_Load(file.c_str());
    ASSERT_NE(png, nullptr);
    EXPECT_EQ(png->w, Offscreen::kWidth);
    EXPECT_EQ(png->h, Offscreen::kHeight);
    At p = canvasPoint(-550, 200);
    SDL_Surface* rgba = SDL_ConvertSurfaceFormat(png, SDL_PIXELFORMAT_ARGB8888, 0);
    Uint8 r, g, b, a;
    SDL_GetRGBA(static_cast<Uint32*>(rgba->pixels)[p.y * rgba->pitch / 4 + p.x], rgba->format, &r,
                &g, &b, &a);
    EXPECT_EQ(r, 255);
    EXPECT_EQ(g, 255);
    EXPECT_EQ(b, 0);
    SDL_FreeSurface(rgba);
    SDL_FreeSurface(png);
}

TEST_F(OffscreenTest, AnUnwritablePathFails) {
    EXPECT_FALSE(shot.savePng(dir.file("no/such/dir/shot.png")));
}

}  // namespace
}  // namespace ff::sdl
