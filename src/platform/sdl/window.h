#pragma once
// The game's window: the canvas letterboxed into it (sharp on HiDPI
// screens), fullscreen or a resizable window with F11 to switch, mouse and
// touch as the one pointer, Escape and the back key as "Cancel", focus and
// minimising as focus and pause notifications, closing as pause then quit.
#include <cstdio>
#include <memory>
#include <string>
#include <vector>

#include <SDL_render.h>
#include <SDL_video.h>

#include "platform/sdl/fonts.h"
#include "platform/sdl/front_end_base.h"
#include "platform/sdl/input_mapper.h"
#include "platform/sdl/mixer_audio.h"
#include "platform/sdl/rasterizer.h"
#include "platform/sdl/renderer_choice.h"
#include "platform/sdl/scene_renderer.h"

namespace ff::sdl {

struct WindowOptions {
    int width = 0, height = 0;  // 0: fullscreen
    bool hideCursor = false;
    RendererKind renderer = RendererKind::Auto;
    std::string title = "Fin Friends";
};

class Window : public FrontEndBase {
  public:
    // The size of the window that F11 switches to from fullscreen when no
    // size was asked for.
    static constexpr int kDefaultWidth = 1280, kDefaultHeight = 720;
    // When the display does not say its rate: 60 Hz.
    static constexpr float kDefaultRefreshInterval = 1.0f / 60.0f;

    // nullptr, with a one-line reason in `error`, when no window can be
    // opened (no display).
    static std::unique_ptr<Window> open(const WindowOptions& options, std::string& error);
    ~Window() override;

    // Paused and resumed with the app; may be nullptr.
    void setAudio(MixerAudio* audio) { audio_ = audio; }
    // From now on every frame shown adds a line to the file at `path`: when
    // (ms since SDL started). False when it cannot be written.
    bool writeFrameTimes(const std::string& path);
    // Seconds between two refreshes of the screen the window is on.
    float refreshInterval() const;
    // Seconds since the last touch, click, key or window event.
    float secondsSinceInput() const;
    // The last frame drawn was presented (false: it showed nothing new).
    bool presentedLast() const { return presentedLast_; }
    // Sleeps until input or another event comes, or `seconds` pass.
    void waitForInput(float seconds) const;
    SDL_Window* sdlWindow() const { return window_; }
    const Viewport& viewport() const { return viewport_; }

  protected:
    void pollDevice(Engine& engine) override;
    void drawDevice(Engine& engine) override;

  private:
    Window(SDL_Window* window, SDL_Renderer* renderer, const WindowOptions& options);
    void refreshSize();
    void toggleFullscreen();
    // What the first frame does not need, done once it is shown: the
    // gamepads found and the icon rasterised.
    void finishOpening();

    SDL_Window* window_;
    SDL_Renderer* renderer_;
    WindowOptions options_;
    bool opened_ = false;     // finishOpening() has run
    bool software_ = false;   // the renderer draws into the window's surface
    bool presented_ = false;  // a frame has been shown
    bool presentedLast_ = false;
    Uint64 lastInput_ = 0;  // SDL ticks (ms)
    Viewport viewport_;
    InputMapper mapper_;
    std::vector<Notice> notices_;
    MixerAudio* audio_ = nullptr;
    Rasterizer rasterizer_;
    Fonts fonts_;
    std::unique_ptr<SceneRenderer> scene_;
    std::unique_ptr<std::FILE, int (*)(std::FILE*)> frameTimes_{nullptr, std::fclose};
};

}  // namespace ff::sdl
