#pragma once
// Textures of SVG sprites at the sizes they are drawn. A size that keeps
// steady for a few frames gets a raster of exactly that many pixels (and a
// mirrored one for a mirrored picture), so it is copied 1:1 instead of
// stretched. While a size changes, it is taken in steps of about a quarter,
// so a sprite that grows or shrinks is rasterised a few times, not every
// frame. While a size is being made on the workers, the nearest size at
// hand is drawn (or nothing, the first time), unless the owner waits for
// them (screenshots).
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include <SDL_render.h>

#include "platform/sdl/painter.h"
#include "platform/sdl/rasterizer.h"

namespace ff::sdl {

// The size step at or above `pixels` (at least 1, at most kMaxRasterSide).
int rasterStep(float pixels);
inline constexpr int kMaxRasterSide = 4096;

class SpriteTextures {
  public:
    // Frames a size must be drawn in a row before it gets its exact raster.
    static constexpr int kSteadyFrames = 6;
    // Rasters being made at once; more wait for a later frame (unless
    // everything is waited for), so a scene's start does not hold them all
    // in memory together.
    static constexpr int kMaxPending = 8;

    SpriteTextures(SDL_Renderer* renderer, Rasterizer& rasterizer);
    ~SpriteTextures();
    SpriteTextures(const SpriteTextures&) = delete;
    SpriteTextures& operator=(const SpriteTextures&) = delete;

    struct Sprite {
        SDL_Texture* texture = nullptr;  // nullptr: nothing to draw yet, or no such file
        bool mirrored = false;           // its pixels are already mirrored left to right
    };
    // The texture to draw the sprite `name` (below assets/art) with at
    // w x h pixels, `mirrored` or not; asks for that size if it is not there
    // yet.
    Sprite get(std::string_view name, float w, float h, bool mirrored = false);
    // Whether sprites are drawn onto pixels in memory, each from its own
    // premultiplied pixels (see textureWithInfo).
    void drawOnCpu(bool onCpu);

    // Width over height of the sprite's picture; 0 until a raster of it is made.
    float aspect(std::string_view name);

    // Every size counts as steady at once (a screenshot wants the best raster).
    void settleAtOnce(bool on) { settleAtOnce_ = on; }
    // While on, get only marks what is drawn and asks for nothing new.
    void holdRequests(bool on) { held_ = on; }

    // Turns finished rasters into textures; `wait` first lets every
    // request finish. Drops sizes not drawn for a while. Once per frame.
    void update(bool wait);
    // Requests not finished yet.
    bool pending() const { return pending_ > 0; }
    // Gives back at once every raster not asked for since the last update
    // (a new scene: the old one's go before the new one's are asked for).
    void releaseUnused();
    // Rasters kept now, with or without a texture.
    std::size_t rasterCount() const;
    // The most rasters kept at once after an update since the last call.
    std::size_t takeRasterPeak();

  private:
    struct Size {
        int w, h;
        bool exact;     // stretched to exactly w x h, not just covering it
        bool mirrored;  // only exact sizes are mirrored
        bool operator==(const Size&) const = default;
    };
    struct Level {
        Size size;
        SDL_Texture* texture = nullptr;
        // Whether it is opaque, and its pixels when drawn on the CPU.
        std::unique_ptr<TextureInfo> info;
        bool waiting = true;
        long long lastUsed = 0;
    };
    // An exact size asked for, and since when in a row.
    struct Asked {
        Size size;
        long long since, last;
    };
    struct File {
        std::string path;       // "" when the asset does not exist or cannot be read
        std::size_t index = 0;  // in byTicket_
        std::vector<Level> levels;
        std::vector<Asked> asked;
        float aspect = 0;
    };
    File& file(std::string_view name);
    // Whether `size` has been asked for kSteadyFrames frames in a row.
    bool steady(File& f, const Size& size);
    // The textures of the rasters in finished_.
    void makeFinishedTextures();
    // The level's texture (and info) from a finished raster, which it takes.
    void makeTexture(Level& level, SDL_Surface* surface);
    static void release(Level& level);

    SDL_Renderer* renderer_;
    Rasterizer& rasterizer_;
    std::map<std::string, File, std::less<>> files_;
    std::vector<File*> byTicket_;  // a ticket: index here, then the size
    std::vector<Rasterizer::Result> finished_;
    long long frame_ = 0;
    int pending_ = 0;
    std::size_t peak_ = 0;
    long long sceneStart_ = 0;  // the frame of the last releaseUnused
    bool settleAtOnce_ = false;
    bool held_ = false;
    bool onCpu_ = false;
};

}  // namespace ff::sdl
