#include "platform/base/main_loop.h"

#include <gtest/gtest.h>

#include <chrono>
#include <string>

namespace ff {
namespace {

// The desktop's loop: frames until one ends it, then `done` once; a frame
// that asks for a least time gets at least that.
TEST(MainLoopTest, RunsFramesUntilOneEndsItThenDoneOnceAndPacesEachFrame) {
    std::string trace;
    int frames = 0;
    const auto started = std::chrono::steady_clock::now();
    runMainLoop(
        [&]() -> std::optional<float> {
            trace += "f";
            if (++frames == 3) return std::nullopt;
            return 0.02f;
        },
        [&] { trace += "d"; });
    const float seconds =
        std::chrono::duration<float>(std::chrono::steady_clock::now() - started).count();
    EXPECT_EQ(trace, "fffd");
    EXPECT_GE(seconds, 0.04f);
}

}  // namespace
}  // namespace ff
