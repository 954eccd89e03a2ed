// Drawing cost of the desktop front end without a GPU: steady full-HD frames
// of every scene through the real scene renderer on SDL's software renderer,
// beside one full-screen alpha-blended sprite as the yardstick (a scene's
// frame should cost at most three of those), and one sprite rasterised
// afresh against one taken from the disk cache.
#include <benchmark/benchmark.h>

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <functional>
#include <numeric>

#include "app/run.h"
#include "core/catalog.h"
#include "core/global_variables.h"
#include "core/save_data.h"
#include "platform/headless/headless.h"
#include "platform/sdl/scene_renderer.h"
#include "platform/storage/assets.h"

namespace {

constexpr int kWidth = 1920, kHeight = 1080;

std::string benchDir(const char* name) {
    auto p = std::filesystem::temp_directory_path() / name;
    std::filesystem::create_directories(p);
    return p.string();
}

// A full-HD target with SDL's software renderer on it.
struct SoftwareTarget {
    SDL_Surface* surface =
        SDL_CreateRGBSurfaceWithFormat(0, kWidth, kHeight, 32, SDL_PIXELFORMAT_ARGB8888);
    SDL_Renderer* renderer = surface ? SDL_CreateSoftwareRenderer(surface) : nullptr;
    ~SoftwareTarget() {
        if (renderer) SDL_DestroyRenderer(renderer);
        if (surface) SDL_FreeSurface(surface);
    }
};

// The decoration tank as a player who bought a lot keeps it: a full tank
// with fish of every kind and every place decorated (after the splash made
// the game state, one slot per catalog entry).
void fillTheTank() {
    auto& fish = ff::GlobalVariables::fishIndexes;
    const ff::Catalog& catalog = ff::Catalog::current();
    std::fill(fish.begin(), fish.end(), 0);
    for (std::size_t k = 0; std::accumulate(fish.begin(), fish.end(), 0) < ff::kMaxTankFish; ++k)
        ++fish[k % catalog.fish.size()];
    auto& places = ff::GlobalVariables::decoIndexes;
    for (std::size_t d = catalog.decorations.size(); d-- > 0;)
        places[static_cast<std::size_t>(catalog.placeOf(static_cast<int>(d)))] =
            static_cast<int>(d);
    ff::GlobalVariables::decoTutorialShown = true;
}

// A scene loaded after the splash, as the game starts it.
bool loadAfterSplash(benchmark::State& state, ff::Headless& game, const char* scene) {
    if (!game.load("Splash")) {
        state.SkipWithError("the splash did not load");
        return false;
    }
    game.frames(1);
    if (std::string_view(scene) == "AquariumDecoration") fillTheTank();
    if (!game.load(scene)) {
        state.SkipWithError("the scene did not load");
        return false;
    }
    return true;
}

// Steady frames of the game: it runs a frame (after `play` moves the
// player's finger, when given) and the renderer draws it, after a few
// seconds that let the scene settle and every sprite be made.
void drawFrames(benchmark::State& state, ff::Headless& game, int threads,
                const std::function<void(int frame)>& play = {}) {
    SoftwareTarget target;
    ff::sdl::Rasterizer rasterizer{ff::sdl::DiskCache("")};
    ff::sdl::Fonts fonts;
    ff::sdl::SceneRenderer drawing(target.renderer, rasterizer, fonts);
    drawing.setCpuTarget(target.surface);
    drawing.setThreads(threads);
    const auto viewport = ff::sdl::Viewport::fit(kWidth, kHeight);
    int frame = 0;
    auto step = [&](bool complete) {
        // Someone plays: the scene never comes to rest.
        game.engine().clock().sinceInput = 0;
        if (play) play(frame++);
        game.frames(1);
        drawing.draw(game.engine(), viewport, complete);
    };
    for (int i = 0; i < 180; ++i) step(i % 30 == 0);
    for (auto _ : state) step(false);
}

// On one core, as the yardstick is.
void BM_DrawSceneSoftware(benchmark::State& state, const char* scene) {
    ff::registerGameTypes();
    ff::Headless game(benchDir("fin-friends-bench-draw"));
    if (loadAfterSplash(state, game, scene)) drawFrames(state, game, 1);
}
BENCHMARK_CAPTURE(BM_DrawSceneSoftware, MainScene, "MainScene")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_DrawSceneSoftware, AquariumCleaning, "AquariumCleaning")
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_DrawSceneSoftware, AquariumDecoration, "AquariumDecoration")
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_DrawSceneSoftware, AquariumDoctor, "AquariumDoctor")
    ->Unit(benchmark::kMillisecond);

// The same painted by two threads where a frame is large enough to pay
// (wall time: the second thread's is not the caller's).
void BM_DrawSceneTwoThreads(benchmark::State& state, const char* scene) {
    ff::registerGameTypes();
    ff::Headless game(benchDir("fin-friends-bench-draw"));
    if (loadAfterSplash(state, game, scene)) drawFrames(state, game, 2);
}
BENCHMARK_CAPTURE(BM_DrawSceneTwoThreads, MainScene, "MainScene")
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();
BENCHMARK_CAPTURE(BM_DrawSceneTwoThreads, AquariumDecoration, "AquariumDecoration")
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();

// The doctor at work: the first patient chosen, the sponge carried round
// and round over it while a panel's dimmer is up over the scene.
void drawDoctorTreating(benchmark::State& state, int threads) {
    ff::registerGameTypes();
    ff::Headless game(benchDir("fin-friends-bench-draw"));
    if (!loadAfterSplash(state, game, "AquariumDoctor")) return;
    game.seconds(1);
    if (!game.tap("Canvas/CharacterSelect/List/Content/Clownfish")) {
        state.SkipWithError("no patient to choose");
        return;
    }
    game.seconds(1);
    ff::Node* panels = game.node("Canvas/Panels");
    ff::Node* kit = panels ? panels->find("KitPanel") : nullptr;
    if (!kit || !game.pressOn("Canvas/InnerItems/Sponge")) {
        state.SkipWithError("no panel or no sponge");
        return;
    }
    kit->setActive(true);
    const ff::Vec2 centre = game.screenPointOf("Canvas/InnerItems/Sponge") + ff::Vec2{300, 150};
    drawFrames(state, game, threads, [&](int frame) {
        const float turn = static_cast<float>(frame) * 0.05f;
        game.moveTo(centre + ff::Vec2{std::cos(turn), std::sin(turn)} * 200.0f);
    });
}
void BM_DrawDoctorTreating(benchmark::State& state) {
    drawDoctorTreating(state, 1);
}
BENCHMARK(BM_DrawDoctorTreating)->Unit(benchmark::kMillisecond);
void BM_DrawDoctorTreatingTwoThreads(benchmark::State& state) {
    drawDoctorTreating(state, 2);
}
BENCHMARK(BM_DrawDoctorTreatingTwoThreads)->Unit(benchmark::kMillisecond)->UseRealTime();

// One full-screen, half-transparent sprite blended onto the frame.
void BM_FullScreenBlend(benchmark::State& state) {
    SoftwareTarget target;
    SDL_Surface* sprite =
        SDL_CreateRGBSurfaceWithFormat(0, kWidth, kHeight, 32, SDL_PIXELFORMAT_ARGB8888);
    SDL_FillRect(sprite, nullptr, SDL_MapRGBA(sprite->format, 40, 120, 200, 128));
    SDL_Texture* texture = SDL_CreateTextureFromSurface(target.renderer, sprite);
    SDL_FreeSurface(sprite);
    SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
    for (auto _ : state) {
        SDL_RenderCopy(target.renderer, texture, nullptr, nullptr);
        SDL_RenderPresent(target.renderer);
    }
    SDL_DestroyTexture(texture);
}
BENCHMARK(BM_FullScreenBlend)->Unit(benchmark::kMillisecond);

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
