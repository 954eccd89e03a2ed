#pragma once
// Who drives the frames: a blocking loop on the desktop, the browser's
// animation frames on the web (src/platform/web). The build picks one.
#include <functional>
#include <optional>

namespace ff {

// What a frame asks of the loop: nullopt ends it; otherwise the least time
// the frame should take, in seconds (0: as soon as possible). The browser
// paces by its display and ignores the figure.
using FrameStep = std::function<std::optional<float>()>;

// Calls `frame` until it ends the loop, then `done`. On the desktop it
// returns after `done`; in the browser it leaves the caller's frame at once
// (it does not return) and the frames follow, so whatever they use must
// live on the heap.
void runMainLoop(FrameStep frame, std::function<void()> done);

}  // namespace ff
