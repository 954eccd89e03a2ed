#include "platform/base/main_loop.h"

#include <emscripten.h>
#include <emscripten/html5.h>

#include <utility>

namespace ff {
namespace {

struct Loop {
    FrameStep frame;
    std::function<void()> done;
};

void step(void* arg) {
    auto* loop = static_cast<Loop*>(arg);
    if (loop->frame()) return;
    emscripten_cancel_main_loop();
    emscripten_set_visibilitychange_callback(nullptr, EM_FALSE, nullptr);
    loop->done();
    delete loop;
}

// Animation frames stop in a hidden tab: one frame now lets the game see
// that it went to the background (queued by src/platform/web/sdl, whose
// handler comes first), pause its music and save.
EM_BOOL onVisibilityChange(int, const EmscriptenVisibilityChangeEvent* event, void* loop) {
    if (event->hidden) step(loop);
    return EM_FALSE;
}

}  // namespace

void runMainLoop(FrameStep frame, std::function<void()> done) {
    // fps 0: the browser's animation frames; the call never returns to the
    // caller's frame, so nothing of it is used after this.
    auto* loop = new Loop{std::move(frame), std::move(done)};
    // After SDL's own handler, which queues the event this frame reads.
    emscripten_set_visibilitychange_callback(loop, EM_FALSE, onVisibilityChange);
    emscripten_set_main_loop_arg(step, loop, 0, true);
}

}  // namespace ff
