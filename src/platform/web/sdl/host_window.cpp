#include "platform/sdl/host_window.h"

#include <SDL.h>
#include <emscripten/html5.h>

namespace {

SDL_Window* g_window = nullptr;

// A hidden tab is what a phone calls an app in the background: the game
// pauses its music and saves, as it does there. (SDL's own hidden and shown
// events also come when it makes the window again for WebGL.)
EM_BOOL onVisibilityChange(int, const EmscriptenVisibilityChangeEvent* event, void*) {
    SDL_Event e{};
    e.type = event->hidden ? SDL_APP_WILLENTERBACKGROUND : SDL_APP_DIDENTERFOREGROUND;
    SDL_PushEvent(&e);
    return EM_FALSE;
}

// SDL itself keeps the canvas at the size the window was made; the page's
// size (CSS pixels; SDL scales by the device's pixel ratio) is the one to have.
EM_BOOL onResize(int, const EmscriptenUiEvent* event, void*) {
    if (g_window && event->windowInnerWidth > 0 && event->windowInnerHeight > 0)
        SDL_SetWindowSize(g_window, event->windowInnerWidth, event->windowInnerHeight);
    return EM_FALSE;
}

}  // namespace

namespace ff::sdl {

void waitForEvents(int) {}

void followHost(SDL_Window* window) {
    g_window = window;
    emscripten_set_visibilitychange_callback(nullptr, EM_FALSE, onVisibilityChange);
    emscripten_set_resize_callback(EMSCRIPTEN_EVENT_TARGET_WINDOW, nullptr, EM_FALSE, onResize);
}

}  // namespace ff::sdl
