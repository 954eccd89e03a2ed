#include "platform/sdl/host_size.h"

#include <SDL.h>
#include <emscripten.h>

namespace {

SDL_Window* g_window = nullptr;

}  // namespace

// The page calls this when it is resized or the tablet turned (CSS pixels;
// SDL scales by the device's pixel ratio). SDL itself keeps the canvas at
// the size the window was made.
extern "C" EMSCRIPTEN_KEEPALIVE void ff_page_resized(int width, int height) {
    if (g_window && width > 0 && height > 0) SDL_SetWindowSize(g_window, width, height);
}

namespace ff::sdl {

void followHostSize(SDL_Window* window) {
    g_window = window;
}

}  // namespace ff::sdl
