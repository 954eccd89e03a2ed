// The game logic of the cleaning scene, the busiest one: five fish swimming,
// the pointing hand, the tools' animators and trigger areas, one whole
// engine frame at a time without drawing.
#include <benchmark/benchmark.h>

#include <filesystem>

#include "app/run.h"
#include "platform/headless/headless.h"

namespace {

void BM_CleaningSceneFrame(benchmark::State& state) {
    ff::registerGameTypes();
    auto dir = std::filesystem::temp_directory_path() / "fin-friends-bench-cleaning";
    std::filesystem::create_directories(dir);
    ff::Headless game(dir.string());
    if (!game.load("AquariumCleaning")) {
        state.SkipWithError("the scene did not load");
        return;
    }
    game.seconds(4);  // the tank is shown and the hand has started
    for (auto _ : state) game.frames(1);
}
BENCHMARK(BM_CleaningSceneFrame)->Unit(benchmark::kMicrosecond);

}  // namespace
