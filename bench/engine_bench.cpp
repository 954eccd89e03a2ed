// Engine frame cost: the per-frame dispatch over many components, and path lookup.
#include <benchmark/benchmark.h>

#include <filesystem>

#include "platform/scene/component.h"
#include "platform/scene/engine.h"
#include "platform/scene/node.h"

namespace {

// One addition per call, so the measured time is the engine's dispatch and not the component's own
// work.
struct Spinner : ff::Component {
    float angle = 0;
    void onFrame() override { angle += 1.0f; }
};

std::string benchDataDir() {
    auto p = std::filesystem::temp_directory_path() / "fin-friends-bench";
    std::filesystem::create_directories(p);
    return p.string();
}

// 10 roots x 10 groups x 10 rows x N/1000 leaves, so paths are four deep.
void buildScene(ff::Engine& engine, int count) {
    // Whole division: a count of 10000 puts 10 leaves in each of the 1000 rows. A count that is
    // not a multiple of 1000 is rounded down, and one below 1000 makes no leaves at all.
    int perRow = count / 1000;
    for (int r = 0; r < 10; ++r) {
        ff::Node* root = engine.createNode("Root" + std::to_string(r));
        for (int g = 0; g < 10; ++g) {
            ff::Node* group = root->createChild("Group" + std::to_string(g));
            for (int w = 0; w < 10; ++w) {
                ff::Node* row = group->createChild("Row" + std::to_string(w));
                for (int i = 0; i < perRow; ++i)
                    row->createChild("Leaf" + std::to_string(i))->add<Spinner>();
            }
        }
    }
}

void BM_FrameTrivialComponents(benchmark::State& state) {
    ff::EngineConfig cfg;
    cfg.dataDir = benchDataDir();
    cfg.seed = 1;
    ff::Engine engine(cfg);
    buildScene(engine, static_cast<int>(state.range(0)));
    // Kept out of the timed loop, so the one-off work of a first frame does not weigh on the
    // average.
    engine.runFrame(1.0f / 60);  // starts
    for (auto _ : state) engine.runFrame(1.0f / 60);
    // One item is one Spinner, which holds as long as the argument is a multiple of 1000.
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_FrameTrivialComponents)->Arg(10000)->Unit(benchmark::kMicrosecond);

void BM_FindByPath(benchmark::State& state) {
    ff::EngineConfig cfg;
    cfg.dataDir = benchDataDir();
    cfg.seed = 1;
    ff::Engine engine(cfg);
    buildScene(engine, 10000);
    // The last child created at each of the four levels, so a search in creation order would pass
    // nine siblings every time. DoNotOptimize keeps the unused result from being dropped.
    for (auto _ : state) benchmark::DoNotOptimize(engine.find("Root9/Group9/Row9/Leaf9"));
}
BENCHMARK(BM_FindByPath);

}  // namespace
