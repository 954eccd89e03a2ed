#pragma once
// Keeps the window in step with what shows it: on the desktop the player
// sizes, hides and shows it and SDL says so; in the browser it follows the
// page's size as it is resized or the tablet turned, and a hidden tab is an
// app put in the background (src/platform/web/sdl).
struct SDL_Window;

namespace ff::sdl {

void followHost(SDL_Window* window);
// Sleeps until an event comes (left for the next poll) or `milliseconds`
// pass. The browser's animation frames pace the game there: it returns at once.
void waitForEvents(int milliseconds);

}  // namespace ff::sdl
