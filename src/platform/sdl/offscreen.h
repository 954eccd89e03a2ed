#pragma once
// Renders the engine's scene into a 1920 x 1080 picture in memory with SDL's
// software renderer: needs no display, no window and no GPU. Screenshots
// (PNG) and the drawing tests use it.
#include <memory>
#include <string>

#include <SDL_render.h>
#include <SDL_surface.h>

#include "platform/scene/engine.h"
#include "platform/sdl/fonts.h"
#include "platform/sdl/rasterizer.h"
#include "platform/sdl/scene_renderer.h"

namespace ff::sdl {

class Offscreen {
  public:
    static constexpr int kWidth = 1920;
    static constexpr int kHeight = 1080;

    // `cacheDir`: where rasterised sprites are kept between runs ("": nowhere).
    explicit Offscreen(const std::string& cacheDir = DiskCache::defaultDir());
    ~Offscreen();
    Offscreen(const Offscreen&) = delete;
    Offscreen& operator=(const Offscreen&) = delete;

    bool ok() const { return renderer_ != nullptr; }

    // Draws the scene as it is now, every sprite included, painting again
    // only what changed since the last render.
    void render(const Engine& engine);
    // How many threads may paint (see Painter::setThreads), and whether
    // every frame is painted in two bands however small.
    void setThreads(int threads) {
        if (scene_) scene_->setThreads(threads);
    }
    void alwaysTwoBands(bool always) {
        if (scene_) scene_->alwaysTwoBands(always);
    }
    // Pixels the last render painted (0: the picture was already right).
    long long paintedPixels() const { return scene_ ? scene_->paintedPixels() : 0; }
    // Sprite rasters kept now.
    std::size_t spriteRasters() const { return scene_ ? scene_->spriteRasters() : 0; }
    // Layers of still content above motion the last render kept.
    std::size_t stillLayers() const { return scene_ ? scene_->stillLayers().size() : 0; }
    // The colour at a pixel of the last render (x right, y down from the top-left).
    Color pixel(int x, int y) const;
    // Writes the last render as a PNG; false (and a log line) on failure.
    bool savePng(const std::string& path) const;

  private:
    SDL_Surface* surface_ = nullptr;
    SDL_Renderer* renderer_ = nullptr;
    Rasterizer rasterizer_;
    Fonts fonts_;
    std::unique_ptr<SceneRenderer> scene_;
};

}  // namespace ff::sdl
