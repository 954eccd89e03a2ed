#pragma once
// What every front end of the game does besides its device: scripted input
// after the device's own, and a screenshot of a chosen frame, rendered
// offscreen at 1920 x 1080. Used as it is, it is the front end of a run
// without a window.
#include <functional>
#include <memory>
#include <string>

#include "platform/scene/engine.h"
#include "platform/sdl/offscreen.h"

namespace ff::sdl {

class FrontEndBase : public FrontEnd {
  public:
    using InputHook = std::function<void(Engine&)>;

    // Runs at the end of every input step (frame step 1).
    void setInputHook(InputHook hook) { inputHook_ = std::move(hook); }
    // The next draw also writes a PNG to `path`.
    void requestScreenshot(std::string path) { screenshotPath_ = std::move(path); }
    // Renders the scene as it is now and writes it; false (and a log line)
    // if it could not be written.
    bool takeScreenshot(const Engine& engine, const std::string& path);
    int screenshotsTaken() const { return screenshotsTaken_; }
    // False once a screenshot could not be written.
    bool screenshotsOk() const { return screenshotsOk_; }

    // The pause notification has been sent and not taken back.
    bool paused() const { return paused_; }

    void pollInput(Engine& engine) override;
    void draw(Engine& engine) override;

  protected:
    virtual void pollDevice(Engine&) {}
    virtual void drawDevice(Engine&) {}
    void setPaused(Engine& engine, bool paused);

  private:
    InputHook inputHook_;
    std::string screenshotPath_;
    std::unique_ptr<Offscreen> offscreen_;
    int screenshotsTaken_ = 0;
    bool screenshotsOk_ = true;
    bool paused_ = false;
};

}  // namespace ff::sdl
