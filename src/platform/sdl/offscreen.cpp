/*
 * Draws the scene into a surface in memory through SDL's software renderer and reads it back as
 * colours or a PNG. The constructor makes the surface, the renderer and the scene in that order,
 * each built on the one before. If either of the first two fails, scene_ stays null and render()
 * does nothing.
 */
#include "platform/sdl/offscreen.h"

#include "platform/base/log.h"
#include "platform/sdl/libraries.h"

namespace ff::sdl {

Offscreen::Offscreen(const std::string& cacheDir) : rasterizer_(DiskCache(cacheDir)) {
    surface_ = SDL_CreateRGBSurfaceWithFormat(0, kWidth, kHeight, 32, SDL_PIXELFORMAT_ARGB8888);
    if (surface_) renderer_ = SDL_CreateSoftwareRenderer(surface_);
    // Also reached when the surface failed, as renderer_ is then still null.
    if (!renderer_) {
        Log::warning(std::string("Cannot make the offscreen renderer: ") + SDL_GetError());
        return;
    }
    scene_ = std::make_unique<SceneRenderer>(renderer_, rasterizer_, fonts_);
    scene_->setCpuTarget(surface_);
}

Offscreen::~Offscreen() {
    scene_.reset();  // its textures belong to the renderer
    if (renderer_) SDL_DestroyRenderer(renderer_);
    if (surface_) SDL_FreeSurface(surface_);
}

void Offscreen::render(const Engine& engine) {
    if (!scene_) return;
    scene_->draw(engine, Viewport::fit(kWidth, kHeight), true);
    SDL_RenderPresent(renderer_);
}

Color Offscreen::pixel(int x, int y) const {
    if (!surface_ || x < 0 || y < 0 || x >= surface_->w || y >= surface_->h) return {0, 0, 0, 0};
    // Rows lie pitch bytes apart, so the row is found in bytes before x counts in 32-bit pixels.
    const auto* row =
        static_cast<const Uint8*>(surface_->pixels) + static_cast<std::size_t>(y) * surface_->pitch;
    Uint32 v = reinterpret_cast<const Uint32*>(row)[x];
    Uint8 r, g, b, a;
    SDL_GetRGBA(v, surface_->format, &r, &g, &b, &a);
    return {r / 255.0f, g / 255.0f, b / 255.0f, a / 255.0f};
}

bool Offscreen::savePng(const std::string& path) const {
    const ImageLibrary* image = imageLibrary();
    if (!surface_ || !image || image->SavePNG(surface_, path.c_str()) != 0) {
        Log::warning("Cannot write the screenshot " + path + ": " + IMG_GetError());
        return false;
    }
    return true;
}

}  // namespace ff::sdl
