/*
 * Follows nothing, and sleeps in SDL's own event wait.
 */
#include "platform/sdl/host_window.h"

#include <SDL_events.h>

namespace ff::sdl {

void followHost(SDL_Window*) {}

void waitForEvents(int milliseconds) {
    // Given no event to fill, SDL leaves the one it found queued.
    SDL_WaitEventTimeout(nullptr, milliseconds);
}

}  // namespace ff::sdl
