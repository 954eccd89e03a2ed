#pragma once
// Keeps the window the size of what shows it: on the desktop the player
// sizes it and there is nothing to do; in the browser it follows the page
// as it is resized or the tablet turned (src/platform/web/sdl).
struct SDL_Window;

namespace ff::sdl {

void followHostSize(SDL_Window* window);

}  // namespace ff::sdl
