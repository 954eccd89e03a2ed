// The game's own splash in a window on SDL's dummy video driver: the very
// first frame the window shows is the whole picture (the water, the title,
// the fish), not a black window still waiting for its sprites.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "app/run.h"
#include "platform/headless/headless.h"
#include "platform/sdl/window.h"
#include "support/test_support.h"

namespace ff::test {
namespace {

TEST(FirstFrame, TheWindowOpensOnTheWholeSplash) {
    registerGameTypes();
    TempDir dir;
    // Its sprites rasterised afresh here, not taken from the user's cache.
    EnvGuard cache{"XDG_CACHE_HOME", dir.file("cache").c_str()};
    std::string error;
    auto window = sdl::Window::open({640, 480, true}, error);
    ASSERT_TRUE(window) << error;
    Headless game{dir.file("data"), 1, assetRoots()};
    game.engine().setFrontEnd(window.get());
    ASSERT_TRUE(game.load("Splash"));
    game.frames(1);
    SDL_Surface* shown = SDL_GetWindowSurface(window->sdlWindow());
    ASSERT_TRUE(shown);
    auto rgb = [&](int x, int y) {
        SDL_Color c{};
        SDL_GetRGB(static_cast<const Uint32*>(shown->pixels)[y * shown->pitch / 4 + x],
                   shown->format, &c.r, &c.g, &c.b);
        return c;
    };
    // The canvas is 640 x 360, letterboxed 60 pixels down; one pixel in 16 looked at.
    int dark = 0, looked = 0;
    for (int y = 60; y < 420; y += 4)
        for (int x = 0; x < 640; x += 4, ++looked) {
            const SDL_Color c = rgb(x, y);
            if (c.r + c.g + c.b < 60) ++dark;
        }
    EXPECT_LT(dark, looked / 100) << "under 1 % of the splash is near black";
    // The fish's orange body, below and left of its eye (its spot is at 0, -190).
    const SDL_Color fish = rgb(320 - 20, 60 + 180 + 190 / 3 + 15);
    EXPECT_GT(fish.r, 200);
    EXPECT_LT(fish.b, 100);
    game.engine().setFrontEnd(nullptr);
}

}  // namespace
}  // namespace ff::test
