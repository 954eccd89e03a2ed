#pragma once
// Textures of SVG sprites at the sizes they are drawn. Sizes are rounded up
// to steps of about a quarter, so a sprite that grows or shrinks is
// rasterised a few times, not every frame. While a size is being made on
// the workers, the nearest size at hand is drawn (or nothing, the first
// time), unless the owner waits for them (screenshots).
#include <cstdint>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include <SDL_render.h>

#include "platform/sdl/rasterizer.h"

namespace ff::sdl {

// The size step at or above `pixels` (at least 1, at most kMaxRasterSide).
int rasterStep(float pixels);
inline constexpr int kMaxRasterSide = 4096;

class SpriteTextures {
  public:
    SpriteTextures(SDL_Renderer* renderer, Rasterizer& rasterizer);
    ~SpriteTextures();
    SpriteTextures(const SpriteTextures&) = delete;
    SpriteTextures& operator=(const SpriteTextures&) = delete;

    // The texture to draw the sprite `name` (below assets/art) with at
    // w x h pixels; asks for that size if it is not there yet. nullptr:
    // nothing to draw yet, or the file is missing or unreadable.
    SDL_Texture* get(std::string_view name, float w, float h);

    // Turns finished rasters into textures; `wait` first lets every
    // request finish. Drops sizes not drawn for a while. Once per frame.
    void update(bool wait);
    // Requests not finished yet.
    bool pending() const { return pending_ > 0; }

  private:
    struct Level {
        int w, h;  // the asked (stepped) size
        SDL_Texture* texture = nullptr;
        bool waiting = true;
        long long lastUsed = 0;
    };
    struct File {
        std::string path;       // "" when the asset does not exist or cannot be read
        std::size_t index = 0;  // in byTicket_
        std::vector<Level> levels;
    };
    File& file(std::string_view name);

    SDL_Renderer* renderer_;
    Rasterizer& rasterizer_;
    std::map<std::string, File, std::less<>> files_;
    std::vector<File*> byTicket_;  // a ticket: index here, then the stepped size
    std::vector<Rasterizer::Result> finished_;
    long long frame_ = 0;
    int pending_ = 0;
};

}  // namespace ff::sdl
