/*
 * Runs the device's own input and drawing first, then the extras: the input hook, and a requested
 * screenshot, whose path is cleared after one try even if writing failed. Pause is passed to the
 * engine only when the state changes.
 */
#include "platform/sdl/front_end_base.h"

namespace ff::sdl {

void FrontEndBase::pollInput(Engine& engine) {
    pollDevice(engine);
    if (inputHook_) inputHook_(engine);
}

void FrontEndBase::draw(Engine& engine) {
    drawDevice(engine);
    if (screenshotPath_.empty()) return;
    takeScreenshot(engine, screenshotPath_);
    screenshotPath_.clear();
}

bool FrontEndBase::takeScreenshot(const Engine& engine, const std::string& path) {
    if (!offscreen_) offscreen_ = std::make_unique<Offscreen>();
    offscreen_->render(engine);
    const bool ok = offscreen_->ok() && offscreen_->savePng(path);
    screenshotsOk_ = screenshotsOk_ && ok;
    ++screenshotsTaken_;
    return ok;
}

void FrontEndBase::setPaused(Engine& engine, bool paused) {
    if (paused == paused_) return;
    paused_ = paused;
    engine.sendPause(paused);
}

}  // namespace ff::sdl
