/*
 * Turns a renderer preference into an SDL renderer plus a line for the log. createRenderer rules
 * out the GPU by the cheapest test first: what was asked for, then the device files, and last the
 * OpenGL string, which can be read only once a GPU renderer exists. Each software path writes its
 * reason before it creates the renderer, so the reason is set even when the result is nullptr.
 */
#include "platform/sdl/renderer_choice.h"

#include <SDL.h>
#include <SDL_opengl.h>

#include <algorithm>
#include <cctype>
#include <filesystem>

namespace ff::sdl {
namespace {

std::string lower(std::string_view s) {
    std::string out(s);
    std::transform(out.begin(), out.end(), out.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return out;
}

std::string rendererName(SDL_Renderer* r) {
    SDL_RendererInfo info{};
    return SDL_GetRendererInfo(r, &info) == 0 && info.name ? info.name : "unknown";
}

// The GL_RENDERER string of the renderer's context, "" when it has none.
std::string glRendererString(SDL_Renderer* r) {
    // The prefix also matches SDL's "opengles" and "opengles2" drivers.
    const std::string name = rendererName(r);
    if (name.rfind("opengl", 0) != 0) return {};
    using GetString = const GLubyte*(APIENTRY*)(GLenum);
    auto getString = reinterpret_cast<GetString>(SDL_GL_GetProcAddress("glGetString"));
    const GLubyte* s = getString ? getString(GL_RENDERER) : nullptr;
    return s ? reinterpret_cast<const char*>(s) : "";
}

// Whether the machine shows any graphics device a GPU driver would use.
bool gpuDevicePresent() {
    std::error_code ec;
    // With an error code, a failed lookup counts as absent instead of throwing.
    return std::filesystem::exists("/dev/dri", ec) || std::filesystem::exists("/dev/nvidiactl", ec);
}

SDL_Renderer* software(SDL_Window* window) {
    // Otherwise SDL may hand the software renderer's frames to the same GL.
    SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    return SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE);
}

SDL_Renderer* gpu(SDL_Window* window) {
    SDL_Renderer* r =
        SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC);
    // Second try without vsync, for drivers that refuse it.
    return r ? r : SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED);
}

}  // namespace

RendererKind rendererKind(std::string_view name) {
    if (name == "gpu") return RendererKind::Gpu;
    if (name == "software") return RendererKind::Software;
    return RendererKind::Auto;
}

bool isCpuRasterizer(std::string_view glRenderer) {
    const std::string s = lower(glRenderer);
    // Compared in lower case and anywhere in the string, so "Mesa llvmpipe (LLVM)" matches.
    for (const char* cpu : {"llvmpipe", "softpipe", "software rasterizer", "swrast"})
        if (s.find(cpu) != std::string::npos) return true;
    return false;
}

SDL_Renderer* createRenderer(SDL_Window* window, RendererKind kind, std::string& why) {
    if (kind == RendererKind::Software) {
        why = "software (asked for)";
        return software(window);
    }
    if (kind == RendererKind::Auto && !gpuDevicePresent()) {
        // Loading a GL only to learn it runs on the CPU costs time and memory.
        why = "software (no GPU device)";
        return software(window);
    }
    SDL_Renderer* r = gpu(window);
    if (!r) {
        // The error text is copied before the software attempt can replace it.
        why = "software (no GPU renderer: " + std::string(SDL_GetError()) + ")";
        return software(window);
    }
    const std::string gl = glRendererString(r);
    if (kind == RendererKind::Auto && isCpuRasterizer(gl)) {
        // A window holds one SDL renderer at a time, so this one has to go before software() makes
        // another; gl is a copy and outlives it.
        SDL_DestroyRenderer(r);
        why = "software (the only OpenGL is " + gl + ", on the CPU)";
        return software(window);
    }
    why = rendererName(r) + (gl.empty() ? "" : " (" + gl + ")") +
          (kind == RendererKind::Gpu ? ", asked for" : "");
    return r;
}

}  // namespace ff::sdl
