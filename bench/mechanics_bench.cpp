// Swimming cost: one frame of many fish in one tank, through the whole
// engine frame, next to a bare loop doing the same arithmetic on plain
// structs (the floor the engine's dispatch and transforms add to).
#include <benchmark/benchmark.h>

#include <cmath>
#include <filesystem>
#include <vector>

#include "mechanics/object_movement_script.h"
#include "mechanics/register.h"
#include "platform/base/log.h"
#include "platform/base/random.h"
#include "platform/scene/engine.h"
#include "platform/scene/node.h"
#include "platform/ui/image.h"

namespace {

constexpr float kFrame = 1.0f / 60;
constexpr float kWarmUpSeconds = 10;  // long enough for turns and bounces to spread out

std::string benchDataDir() {
    auto p = std::filesystem::temp_directory_path() / "fin-friends-bench";
    std::filesystem::create_directories(p);
    return p.string();
}

// A full-screen tank on the canvas, filled the way the decoration mode
// starts its fish.
void fillTank(ff::Engine& engine, int count) {
    ff::Node* canvas = engine.createNode("Canvas");
    canvas->enableRect();
    canvas->rect().sizeDelta = {1920, 1080};
    canvas->setLocalScale({10.0f / 1080, 10.0f / 1080, 1});
    canvas->setPosition({0, 0, 100});
    ff::Node* tank = canvas->createChild("Tank");
    tank->enableRect();
    tank->rect().sizeDelta = {1600, 900};
    for (int i = 0; i < count; ++i) {
        ff::Node* fish = tank->createChild("Fish");
        fish->enableRect();
        fish->rect().sizeDelta = {120, 80};
        fish->add<ff::Image>();
        auto* swim = fish->add<ff::ObjectMovementScript>();
        swim->setParentAsBorder = true;
        swim->borderOffset = 90;
        swim->movementSpeed = 60;
        swim->redirectTimeMin = 2;
        swim->redirectTimeMax = 5;
        swim->InitializeMovement(ff::Random::range(0.0f, 0.5f), 15, 0, 0, true, true);
    }
}

void BM_SwimmingFish(benchmark::State& state) {
    ff::registerMechanicsTypes();
    ff::EngineConfig cfg;
    cfg.dataDir = benchDataDir();
    cfg.seed = 1;
    ff::Engine engine(cfg);
    const int count = static_cast<int>(state.range(0));
    fillTank(engine, count);
    for (float t = 0; t < kWarmUpSeconds; t += kFrame) engine.runFrame(kFrame);
    ff::Log::clear();
    for (auto _ : state) engine.runFrame(kFrame);
    state.SetItemsProcessed(state.iterations() * count);
    state.counters["per_fish"] = benchmark::Counter(
        static_cast<double>(count),
        benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_SwimmingFish)->Arg(10000)->Unit(benchmark::kMicrosecond);

// The same step and border tests on plain structs: no engine, no turns.
struct PlainFish {
    float x, y, angle, cosA, sinA, speed, axis;
};

void BM_SwimmingFishBareLoop(benchmark::State& state) {
    const int count = static_cast<int>(state.range(0));
    std::vector<PlainFish> fish(count);
    for (int i = 0; i < count; ++i) {
        float a = static_cast<float>(i % 30) - 15;
        fish[i] = {static_cast<float>(i % 1400) - 700,
                   static_cast<float>(i % 700) - 350,
                   a,
                   0,
                   0,
                   0.6f,
                   1};
    }
    for (auto _ : state) {
        for (PlainFish& f : fish) {
            float rad = f.angle * 3.14159265f / 180;
            f.cosA = std::cos(rad);
            f.sinA = std::sin(rad);
            f.x -= f.axis * f.speed * f.cosA;
            f.y -= f.axis * f.speed * f.sinA;
            if (f.y >= 360 || f.y <= -360 || f.x >= 710 || f.x <= -710) f.axis = -f.axis;
        }
        benchmark::DoNotOptimize(fish.data());
        benchmark::ClobberMemory();
    }
    state.SetItemsProcessed(state.iterations() * count);
    state.counters["per_fish"] = benchmark::Counter(
        static_cast<double>(count),
        benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_SwimmingFishBareLoop)->Arg(10000)->Unit(benchmark::kMicrosecond);

}  // namespace
