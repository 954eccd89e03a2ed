// The load animations of the bucket tools hold the drag lock at least as
// long as the tool's own delay before the load counts (a pour before the
// last dig has counted would leave the sand screen unfinished), and always
// let go of it before they end: the water bucket's glide back alone would
// keep it locked for seconds.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "app/run.h"
#include "platform/animation/animator_controller.h"
#include "platform/headless/headless.h"
#include "support/test_support.h"

namespace ff::test {
namespace {

struct Load {
    const char* controller;
    const char* state;
    float hold;  // seconds the lock must last
};

class ToolLoadAnimation : public ::testing::TestWithParam<Load> {};

// When the state fires `method` first; -1 if never.
float firstCall(const AnimatorState& state, const std::string& method) {
    auto it = std::find_if(state.events.begin(), state.events.end(),
                           [&](const AnimationEvent& e) { return e.method == method; });
    return it == state.events.end() ? -1 : it->time;
}

TEST_P(ToolLoadAnimation, HoldsTheLockLongEnoughAndReleasesIt) {
    registerGameTypes();
    TempDir dir;
    Headless h(dir.path(), 1, assetRoots());
    auto controller = AnimatorController::load(h.engine(), GetParam().controller);
    const int index = controller->stateIndex(GetParam().state);
    ASSERT_GE(index, 0);
    const AnimatorState& state = controller->states[static_cast<std::size_t>(index)];

    EXPECT_EQ(firstCall(state, "IsAnimating"), 0.0f);
    // The glide back may end at once, close to where the load began.
    EXPECT_GE(firstCall(state, "MoveBack"), GetParam().hold);
    const float unlock = firstCall(state, "NotAnimating");
    EXPECT_GE(unlock, GetParam().hold);
    EXPECT_LE(unlock, state.length);
}

INSTANTIATE_TEST_SUITE_P(Cases, ToolLoadAnimation,
                         ::testing::Values(Load{"CleaningShovel", "DigSand", 0.91f},
                                           Load{"CleaningShovel", "PourSand", 0},
                                           Load{"CleaningShovel", "DigSandFromBucket", 0},
                                           Load{"CleaningShovel", "PourSandToAquarium", 0.58f},
                                           Load{"CleaningWaterBucket", "GetWater", 0.75f},
                                           Load{"CleaningWaterBucket", "PourWater", 0.58f},
                                           Load{"CleaningWaterBucket", "GetWaterFromBucket", 0}),
                         [](const auto& info) { return std::string(info.param.state); });

}  // namespace
}  // namespace ff::test
