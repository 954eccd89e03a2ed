#include "platform/sdl/host_window.h"

namespace ff::sdl {

void followHost(SDL_Window*) {}

}  // namespace ff::sdl
