/*
 * Leaves the window's size alone, so shared code can call it without asking the platform.
 */
#include "platform/sdl/host_size.h"

namespace ff::sdl {

void followHostSize(SDL_Window*) {}

}  // namespace ff::sdl
