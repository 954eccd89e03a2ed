#include "platform/sdl/window.h"

#include <SDL.h>

#include <filesystem>

#include "platform/base/app.h"
#include "platform/base/log.h"
#include "platform/base/screen.h"
#include "platform/sdl/host_window.h"
#include "platform/storage/assets.h"

namespace ff::sdl {
namespace {

constexpr int kIconPixels = 128;

// SDL falls back to drivers that show nothing when there is no display;
// only a run that asks for one by name (tests) gets it.
bool showsNothing(const char* driver) {
    // The driver name may be null, and a string_view must not be built from a null pointer.
    const std::string_view d = driver ? driver : "";
    if (d != "offscreen" && d != "dummy") return false;
    const char* asked = SDL_getenv("SDL_VIDEODRIVER");
    return !asked || d != asked;
}

constexpr const char* kNoDisplay =
    "cannot open a window: no display (use --headless to run without one)";

// Nothing to show a window on: no X or Wayland display named and no
// graphics device for a console. Asking SDL would only add the display
// libraries' own complaints to ours.
bool noDisplayAtAll() {
    auto set = [](const char* name) {
        const char* v = SDL_getenv(name);
        return v && *v;
    };
    // With an error code, exists() returns false instead of throwing when the path cannot be
    // examined.
    std::error_code ec;
    return !set("SDL_VIDEODRIVER") && !set("DISPLAY") && !set("WAYLAND_DISPLAY") &&
           !std::filesystem::exists("/dev/dri", ec);
}

// Decides which events restart the idle time. The range checks rely on SDL numbering its mouse
// events, and its finger events, consecutively.
bool isInput(Uint32 type) {
    return type == SDL_WINDOWEVENT || type == SDL_KEYDOWN || type == SDL_KEYUP ||
           (type >= SDL_MOUSEMOTION && type <= SDL_MOUSEWHEEL) ||
           (type >= SDL_FINGERDOWN && type <= SDL_FINGERMOTION);
}

// The window's pixels, or the renderer's textures, may be gone.
bool losesPixels(const SDL_Event& e) {
    return e.type == SDL_RENDER_TARGETS_RESET || e.type == SDL_RENDER_DEVICE_RESET ||
           (e.type == SDL_WINDOWEVENT && (e.window.event == SDL_WINDOWEVENT_EXPOSED ||
                                          e.window.event == SDL_WINDOWEVENT_SIZE_CHANGED ||
                                          e.window.event == SDL_WINDOWEVENT_RESTORED));
}

}  // namespace

std::unique_ptr<Window> Window::open(const WindowOptions& options, std::string& error) {
    if (noDisplayAtAll()) {
        error = kNoDisplay;
        return nullptr;
    }
    if (SDL_InitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
        error = std::string("cannot open a window (no display?): ") + SDL_GetError();
        return nullptr;
    }
    if (showsNothing(SDL_GetCurrentVideoDriver())) {
        SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
        error = kNoDisplay;
        return nullptr;
    }
    const bool fullscreen = options.width <= 0 || options.height <= 0;
    Uint32 flags = SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
    if (fullscreen) flags |= SDL_WINDOW_FULLSCREEN_DESKTOP;
    // Fullscreen starts at the desktop's size too: without a window manager
    // (a kiosk) nobody would resize the window to fill the screen.
    int width = options.width, height = options.height;
    SDL_DisplayMode desktop{};
    if (fullscreen) {
        const bool known =
            SDL_GetDesktopDisplayMode(0, &desktop) == 0 && desktop.w > 0 && desktop.h > 0;
        width = known ? desktop.w : kDefaultWidth;
        height = known ? desktop.h : kDefaultHeight;
    }
    SDL_Window* w = SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED,
                                     SDL_WINDOWPOS_CENTERED, width, height, flags);
    if (!w) {
        error = std::string("cannot open a window: ") + SDL_GetError();
        SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
        return nullptr;
    }
    std::string why;
    SDL_Renderer* r = createRenderer(w, options.renderer, why);
    if (!r) {
        error = std::string("cannot draw in the window: ") + SDL_GetError();
        SDL_DestroyWindow(w);
        SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
        return nullptr;
    }
    Log::info("Renderer: " + why);
    // Once the renderer is made: SDL may make the window again for it.
    followHost(w);
    return std::unique_ptr<Window>(new Window(w, r, options));
}

Window::Window(SDL_Window* window, SDL_Renderer* renderer, const WindowOptions& options)
    : window_(window),
      renderer_(renderer),
      options_(options),
      rasterizer_(DiskCache(DiskCache::defaultDir())) {
    // Idle time counts from the opening of the window, not from SDL's start.
    lastInput_ = SDL_GetTicks64();
    SDL_RendererInfo info{};
    // If the query fails, the renderer is treated as not being a software one, and drawDevice
    // passes no window surface to the scene.
    software_ =
        SDL_GetRendererInfo(renderer_, &info) == 0 && (info.flags & SDL_RENDERER_SOFTWARE) != 0;
    if (options_.hideCursor) SDL_ShowCursor(SDL_DISABLE);
    scene_ = std::make_unique<SceneRenderer>(renderer_, rasterizer_, fonts_);
    if (!fonts_.available()) Log::warning("No font found: labels are not drawn");
    refreshSize();
}

Window::~Window() {
    scene_.reset();  // its textures belong to the renderer
    // The renderer goes before the window it draws into, and the video subsystem last.
    SDL_DestroyRenderer(renderer_);
    SDL_DestroyWindow(window_);
    SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
}

// On HiDPI screens the two sizes differ: a window of 1280 x 720 units may have 2560 x 1440 pixels.
// The viewport is fitted in pixels, and the mapper gets both sizes to relate pointer positions to
// it.
void Window::refreshSize() {
    int pw = 0, ph = 0, ww = 0, wh = 0;
    SDL_GetRendererOutputSize(renderer_, &pw, &ph);
    SDL_GetWindowSize(window_, &ww, &wh);
    viewport_ = Viewport::fit(pw, ph);
    mapper_.setWindow(ww, wh, pw, ph, viewport_);
}

bool Window::writeFrameTimes(const std::string& path) {
    frameTimes_.reset(std::fopen(path.c_str(), "w"));
    return frameTimes_ != nullptr;
}

float Window::refreshInterval() const {
    SDL_DisplayMode mode{};
    const int display = SDL_GetWindowDisplayIndex(window_);
    // SDL reports a rate of 0 when it is unknown, which would otherwise divide by zero. A 144 Hz
    // display gives about 0.0069 seconds.
    if (display >= 0 && SDL_GetCurrentDisplayMode(display, &mode) == 0 && mode.refresh_rate > 0)
        return 1.0f / static_cast<float>(mode.refresh_rate);
    return kDefaultRefreshInterval;
}

float Window::secondsSinceInput() const {
    // Subtracting as integers first keeps millisecond precision, which a float loses once the tick
    // count is large.
    return static_cast<float>(SDL_GetTicks64() - lastInput_) / 1000.0f;
}

void Window::waitForInput(float seconds) const {
    waitForEvents(static_cast<int>(seconds * 1000));
}

void Window::toggleFullscreen() {
    const bool fullscreen = (SDL_GetWindowFlags(window_) & SDL_WINDOW_FULLSCREEN_DESKTOP) != 0;
    SDL_SetWindowFullscreen(window_, fullscreen ? 0 : SDL_WINDOW_FULLSCREEN_DESKTOP);
    if (fullscreen) {
        const bool sized = options_.width > 0 && options_.height > 0;
        // A window that started fullscreen was created at the desktop's size, so leaving
        // fullscreen has to set a windowed size. Any size the user had dragged the window to is
        // replaced as well.
        SDL_SetWindowSize(window_, sized ? options_.width : kDefaultWidth,
                          sized ? options_.height : kDefaultHeight);
        SDL_SetWindowPosition(window_, SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED);
    }
}

void Window::finishOpening() {
    opened_ = true;
    // Gamepads are welcome but not needed: without them the keyboard plays.
    if (SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER) != 0)
        Log::info(std::string("No gamepads: ") + SDL_GetError());
    auto path = Assets::find("art/icon/fin-friends.svg");
    if (!path) return;
    SDL_Surface* icon = Rasterizer::rasterise(*path, kIconPixels, kIconPixels, DiskCache(""));
    if (!icon) return;
    SDL_SetWindowIcon(window_, icon);
    SDL_FreeSurface(icon);
}

void Window::pollDevice(Engine& engine) {
    refreshSize();
    notices_.clear();
    SDL_Event e;
    while (SDL_PollEvent(&e)) {
        if (e.type == SDL_WINDOWEVENT) refreshSize();
        if (isInput(e.type)) lastInput_ = SDL_GetTicks64();
        if (losesPixels(e)) scene_->invalidate();
        mapper_.handle(e, notices_);
    }
    for (Notice n : notices_) {
        switch (n) {
            case Notice::FocusLost:
                engine.sendFocus(false);
                break;
            case Notice::FocusGained:
                engine.sendFocus(true);
                break;
            case Notice::Paused:
            case Notice::Resumed:
                if (audio_) audio_->pauseAll(n == Notice::Paused);
                setPaused(engine, n == Notice::Paused);
                break;
            case Notice::Quit:
                // Leaving is the moment to keep what was earned.
                setPaused(engine, true);
                App::quit();
                break;
            case Notice::ToggleFullscreen:
                toggleFullscreen();
                break;
        }
    }
    if (audio_) audio_->update();
    Screen::setSize(viewport_.width, viewport_.height);
    mapper_.apply(engine.input());
    if (Screen::sleepTimeout() < 0)
        SDL_DisableScreenSaver();
    else
        SDL_EnableScreenSaver();
}

void Window::drawDevice(Engine& engine) {
    // The software renderer draws into the window's surface, which a resize replaces.
    scene_->setCpuTarget(software_ ? SDL_GetWindowSurface(window_) : nullptr);
    // An unchanged frame is not presented again: the window still shows it.
    // The first waits for its sprites, so the window opens on a picture.
    presentedLast_ = scene_->draw(engine, viewport_, !presented_);
    if (presentedLast_) {
        SDL_RenderPresent(renderer_);
        presented_ = true;
        if (frameTimes_)
            std::fprintf(frameTimes_.get(), "%llu\n",
                         static_cast<unsigned long long>(SDL_GetTicks64()));
    }
    if (!opened_) finishOpening();
}

}  // namespace ff::sdl
