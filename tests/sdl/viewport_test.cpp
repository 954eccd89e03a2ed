#include "platform/sdl/viewport.h"

#include <gtest/gtest.h>

namespace ff::sdl {
namespace {

TEST(Viewport, KeepsTheCanvasShapeCentredWithBars) {
    struct Case {
        int w, h;
        Viewport want;
    } cases[] = {
        {1920, 1080, {0, 0, 1920, 1080}},
        {3840, 2160, {0, 0, 3840, 2160}},    // HiDPI: every pixel used
        {1280, 1024, {0, 152, 1280, 720}},   // taller: bars above and below
        {2560, 1080, {320, 0, 1920, 1080}},  // wider: bars left and right
        {1366, 768, {0, 0, 1365, 768}},      // a little wider: a bar under a pixel
        {0, 0, {0, 0, 0, 0}},
    };
    for (const Case& c : cases) {
        Viewport v = Viewport::fit(c.w, c.h);
        EXPECT_EQ(v.x, c.want.x) << c.w << "x" << c.h;
        EXPECT_EQ(v.y, c.want.y) << c.w << "x" << c.h;
        EXPECT_EQ(v.width, c.want.width) << c.w << "x" << c.h;
        EXPECT_EQ(v.height, c.want.height) << c.w << "x" << c.h;
    }
}

TEST(Viewport, ScreenPointsStartAtTheBottomLeftOfTheDrawnArea) {
    Viewport v = Viewport::fit(1280, 1024);  // drawn area from y 152 to 872
    EXPECT_EQ(v.toScreen({0, 872}), Vec2(0, 0));
    EXPECT_EQ(v.toScreen({1280, 152}), Vec2(1280, 720));
    EXPECT_LT(v.toScreen({10, 1000}).y, 0) << "the bottom bar lies below the screen";
    EXPECT_EQ(v.toWindow(v.toScreen({100, 400})), Vec2(100, 400));
}

TEST(Viewport, WorldOriginIsTheCentreAndTenUnitsFillTheHeight) {
    Viewport v = Viewport::fit(2560, 1080);
    EXPECT_EQ(v.worldToWindow({0, 0}), Vec2(1280, 540));
    EXPECT_EQ(v.worldToWindow({0, 5}), Vec2(1280, 0));
    EXPECT_EQ(v.worldToWindow({-1, -5}), Vec2(1280 - 108, 1080));
}

}  // namespace
}  // namespace ff::sdl
