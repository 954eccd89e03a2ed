#include "platform/sdl/host_window.h"

#include <SDL.h>
#include <emscripten.h>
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

}  // namespace

// The page calls this when it is resized or the tablet turned (CSS pixels;
// SDL scales by the device's pixel ratio). SDL itself keeps the canvas at
// the size the window was made.
extern "C" EMSCRIPTEN_KEEPALIVE void ff_page_resized(int width, int height) {
    if (g_window && width > 0 && height > 0) SDL_SetWindowSize(g_window, width, height);
}

namespace ff::sdl {

void followHost(SDL_Window* window) {
    g_window = window;
    emscripten_set_visibilitychange_callback(nullptr, EM_FALSE, onVisibilityChange);
}

}  // namespace ff::sdl
