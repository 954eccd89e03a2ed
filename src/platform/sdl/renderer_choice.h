#pragma once
// Which SDL renderer draws the window. An OpenGL that is only a CPU
// rasteriser burns several cores for what the software renderer does on
// one, so the automatic choice takes the software path there and keeps the
// GPU renderer where a real GPU answers.
#include <string>
#include <string_view>

#include <SDL_render.h>

namespace ff::sdl {

enum class RendererKind { Auto, Gpu, Software };

// "auto", "gpu" or "software"; Auto for anything else.
RendererKind rendererKind(std::string_view name);

// Whether an OpenGL renderer string names a rasteriser that runs on the CPU.
bool isCpuRasterizer(std::string_view glRenderer);

// A renderer for `window` of that kind, nullptr when none can be made.
// `why` says which one was taken and why, for the log.
SDL_Renderer* createRenderer(SDL_Window* window, RendererKind kind, std::string& why);

}  // namespace ff::sdl
