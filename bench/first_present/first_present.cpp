// Put into a program by bench/startup.sh (LD_PRELOAD): once its first
// SDL_RenderPresent has returned, the frame is in the display server's
// hands, and the wall clock then (microseconds since the epoch) goes to the
// file $FF_FIRST_PRESENT. So the game and the bare window are timed from
// exec to their first frame shown in the same way, without their shutdown.
#include <dlfcn.h>

#include <SDL_render.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>

extern "C" void SDL_RenderPresent(SDL_Renderer* renderer) {
    using Present = void (*)(SDL_Renderer*);
    static const auto next = reinterpret_cast<Present>(dlsym(RTLD_NEXT, "SDL_RenderPresent"));
    next(renderer);
    static bool written = false;
    const char* path = std::getenv("FF_FIRST_PRESENT");
    if (written || !path) return;
    written = true;
    const auto now = std::chrono::system_clock::now().time_since_epoch();
    if (std::FILE* f = std::fopen(path, "w")) {
        std::fprintf(f, "%lld\n",
                     static_cast<long long>(
                         std::chrono::duration_cast<std::chrono::microseconds>(now).count()));
        std::fclose(f);
    }
}
