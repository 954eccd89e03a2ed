#include "platform/base/main_loop.h"

#include <chrono>
#include <thread>

namespace ff {

void runMainLoop(FrameStep frame, std::function<void()> done) {
    using Clock = std::chrono::steady_clock;
    for (;;) {
        const auto started = Clock::now();
        const std::optional<float> pace = frame();
        if (!pace) break;
        // Presenting may return early (a renderer that claims vsync may not wait).
        if (*pace > 0)
            std::this_thread::sleep_until(started + std::chrono::duration_cast<Clock::duration>(
                                                        std::chrono::duration<float>(*pace)));
    }
    done();
}

}  // namespace ff
