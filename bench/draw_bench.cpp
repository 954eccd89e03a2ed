// Drawing cost of the desktop front end: one steady frame of the main menu
// and of the cleaning scene through SDL's software renderer (the CPU-only
// worst case; a GPU renderer does the same calls), and one sprite rasterised
// afresh against one taken from the disk cache.
#include <benchmark/benchmark.h>

#include <filesystem>

#include "app/run.h"
#include "platform/assets.h"
#include "platform/headless.h"
#include "platform/sdl/scene_renderer.h"

namespace {

std::string benchDir(const char* name) {
    auto p = std::filesystem::temp_directory_path() / name;
    std::filesystem::create_directories(p);
    return p.string();
}

// One steady frame of `scene` drawn by the software renderer, after a first
// frame that made every sprite.
void drawSteadyFrames(benchmark::State& state, const char* scene) {
    ff::registerGameTypes();
    ff::Headless game(benchDir("fin-friends-bench-draw"));
    if (!game.load(scene)) {
        state.SkipWithError("the scene did not load");
        return;
    }
    game.frames(2);
    SDL_Surface* target =
        SDL_CreateRGBSurfaceWithFormat(0, 1920, 1080, 32, SDL_PIXELFORMAT_ARGB8888);
    SDL_Renderer* renderer = SDL_CreateSoftwareRenderer(target);
    {
        ff::sdl::Rasterizer rasterizer{ff::sdl::DiskCache("")};
        ff::sdl::Fonts fonts;
        ff::sdl::SceneRenderer drawing(renderer, rasterizer, fonts);
        const auto viewport = ff::sdl::Viewport::fit(1920, 1080);
        drawing.draw(game.engine(), viewport, true);  // every sprite made
        for (auto _ : state) drawing.draw(game.engine(), viewport, false);
    }
    SDL_DestroyRenderer(renderer);
    SDL_FreeSurface(target);
}

void BM_DrawMainMenuSoftware(benchmark::State& state) {
    drawSteadyFrames(state, "MainScene");
}
BENCHMARK(BM_DrawMainMenuSoftware)->Unit(benchmark::kMillisecond);

// The busiest scene: the full tank, the help bowl and the tools.
void BM_DrawCleaningSoftware(benchmark::State& state) {
    drawSteadyFrames(state, "AquariumCleaning");
}
BENCHMARK(BM_DrawCleaningSoftware)->Unit(benchmark::kMillisecond);

// The title art of the splash and the menu at full width.
void BM_RasteriseTitle(benchmark::State& state) {
    ff::Headless game(benchDir("fin-friends-bench-draw"));
    auto path = ff::Assets::find("art/splash/title.svg");
    if (!path) {
        state.SkipWithError("no title art");
        return;
    }
    const bool cached = state.range(0) != 0;
    ff::sdl::DiskCache cache(cached ? benchDir("fin-friends-bench-raster") : "");
    SDL_FreeSurface(ff::sdl::Rasterizer::rasterise(*path, 1300, 260, cache));
    for (auto _ : state) SDL_FreeSurface(ff::sdl::Rasterizer::rasterise(*path, 1300, 260, cache));
    state.SetLabel(cached ? "from the disk cache" : "rasterised");
}
BENCHMARK(BM_RasteriseTitle)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

}  // namespace
