// The game logic of the decoration scene with a crowded tank: N fish
// swimming over each other with their trigger areas, one whole engine frame
// at a time without drawing. The cost should grow at most linearly in N.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <string>

#include "app/run.h"
#include "core/global_variables.h"
#include "decoration/tank_contents.h"
#include "platform/headless/headless.h"

namespace {

constexpr const char* kTank = "Canvas/MainFishTank/InsideTank";
constexpr const char* kFishKinds[] = {"FishGoldfish", "FishClownfish", "FishGuppy", "FishBetta"};

void BM_DecorationFrame(benchmark::State& state) {
    ff::registerGameTypes();
    auto dir = std::filesystem::temp_directory_path() / "fin-friends-bench-decoration";
    std::filesystem::remove_all(dir);
    std::filesystem::create_directories(dir);
    ff::Headless game(dir.string());
    if (!game.load("Splash")) {
        state.SkipWithError("the splash did not load");
        return;
    }
    game.frames(1);
    ff::GlobalVariables::decoTutorialShown = true;
    if (!game.load("AquariumDecoration")) {
        state.SkipWithError("the scene did not load");
        return;
    }
    game.seconds(1.5f);  // the saved (empty) tank is rebuilt
    ff::Node* tank = game.node(kTank);
    if (!tank) {
        state.SkipWithError("no tank");
        return;
    }
    // As the rebuild adds them: uncounted, so the tank's cap does not apply.
    ff::GlobalVariables::sceneLoading = true;
    for (int i = 0; i < state.range(0); ++i)
        ff::addFishToTank(kFishKinds[i % std::size(kFishKinds)], tank, 0);
    ff::GlobalVariables::sceneLoading = false;
    game.seconds(1);  // every fish is swimming
    for (auto _ : state) game.frames(1);
    state.SetComplexityN(state.range(0));
}
BENCHMARK(BM_DecorationFrame)
    ->Arg(30)
    ->Arg(100)
    ->Arg(400)
    ->Complexity()
    ->Unit(benchmark::kMicrosecond);

}  // namespace
