// Engine systems under load: trigger contacts of many moving areas in one
// physics step, and many animators in one frame.
#include <benchmark/benchmark.h>

#include <cmath>
#include <filesystem>
#include <memory>
#include <vector>

#include <nlohmann/json.hpp>

#include "platform/animation/animator.h"
#include "platform/base/time.h"
#include "platform/headless/headless.h"
#include "platform/scene/node.h"
#include "platform/triggers/trigger_area.h"
#include "platform/triggers/trigger_world.h"

namespace {

// A headless engine with the platform's systems, on a scratch data directory.
std::unique_ptr<ff::Headless> headless() {
    auto dir = std::filesystem::temp_directory_path() / "fin-friends-bench";
    std::filesystem::create_directories(dir);
    return std::make_unique<ff::Headless>(dir.string());
}

constexpr float kSpacing = 0.9f;  // areas of size 1 overlap their neighbours
constexpr float kSlide = 0.3f;    // how far a row moves each step

// A grid of boxes and circles whose rows slide back and forth in turn, so
// that every step moves every area and begins and ends contacts.
void BM_TriggerContacts(benchmark::State& state) {
    auto h = headless();
    ff::Engine& engine = h->engine();
    const int count = static_cast<int>(state.range(0));
    const int side = static_cast<int>(std::ceil(std::sqrt(static_cast<float>(count))));
    std::vector<ff::Node*> nodes;
    for (int i = 0; i < count; ++i) {
        ff::Node* n = engine.createNode("Area");
        n->setLocalPosition({(i % side) * kSpacing, (i / side) * kSpacing, 0});
        auto* area = n->add<ff::TriggerArea>();
        if (i % 2) area->shape = ff::TriggerArea::Shape::Circle;
        nodes.push_back(n);
    }
    engine.runFrame(ff::Time::kDefaultPhysicsStep);
    state.counters["contacts"] =
        static_cast<double>(engine.system<ff::TriggerWorld>()->contactCount());
    int step = 0;
    for (auto _ : state) {
        float way = ++step % 2 ? kSlide : -kSlide;
        for (int i = 0; i < count; ++i) {
            ff::Vec3 p = nodes[static_cast<std::size_t>(i)]->localPosition();
            p.x += (i / side) % 2 ? way : -way;
            nodes[static_cast<std::size_t>(i)]->setLocalPosition(p);
        }
        engine.runFrame(ff::Time::kDefaultPhysicsStep);
    }
    state.counters["contacts"] =
        static_cast<double>(engine.system<ff::TriggerWorld>()->contactCount());
    state.SetItemsProcessed(state.iterations() * count);
}
BENCHMARK(BM_TriggerContacts)->Arg(1000)->Unit(benchmark::kMicrosecond);

// Each animator loops a one-second clip with position, rotation and scale tracks.
void BM_AnimatorsStep(benchmark::State& state) {
    auto h = headless();
    ff::Engine& engine = h->engine();
    auto controller = ff::AnimatorController::parse(engine, nlohmann::json::parse(R"({
        "states": [{"name": "Swim", "length": 1, "loop": true, "tracks": [
            {"property": "position", "keys": [[0, [0, 0]], [0.5, [1, 0.5]], [1, [0, 0]]]},
            {"property": "rotation", "keys": [[0, -10], [0.5, 10], [1, -10]]},
            {"property": "scale", "keys": [[0, 1], [0.5, 1.2], [1, 1]]}]}]})"),
                                                    "anims/Bench.json");
    const int count = static_cast<int>(state.range(0));
    for (int i = 0; i < count; ++i) {
        auto* animator = engine.createNode("Fish")->add<ff::Animator>();
        animator->setController(controller);
        // Spread the fish over the clip so they do not all sample one key.
        animator->play("Swim", static_cast<float>(i % 100) / 100);
    }
    engine.runFrame(1.0f / 60);
    for (auto _ : state) engine.runFrame(1.0f / 60);
    state.SetItemsProcessed(state.iterations() * count);
}
BENCHMARK(BM_AnimatorsStep)->Arg(1000)->Unit(benchmark::kMicrosecond);

}  // namespace
