#pragma once
// Draws the engine's basic shape, a rectangle in some node's local space
// mapped to the world (rotation, negative scale and all), stretched over a
// texture or filled with a colour; also ribbons. Shapes are first recorded
// into a draw list, then painted region by region: on a GPU through SDL's
// renderer, without one by pixman straight onto the target's pixels.
#include <cstdint>
#include <mutex>
#include <vector>

#include <SDL_render.h>

#include "platform/base/math.h"
#include "platform/scene/node.h"
#include "platform/sdl/draw_list.h"
#include "platform/sdl/second_thread.h"
#include "platform/sdl/sheared_rasters.h"
#include "platform/sdl/still_layers.h"
#include "platform/sdl/turned_rasters.h"
#include "platform/sdl/viewport.h"

namespace ff::sdl {

// What the painter may know of a texture beyond what SDL keeps.
struct TextureInfo {
    bool opaque = false;  // no see-through pixel: drawn without blending
    // Its pixels (ARGB8888, alpha premultiplied), to draw it turned on the CPU.
    SDL_Surface* pixels = nullptr;
    // Tells these pixels from any others, even ones later at the same address.
    std::uint64_t id = 0;
};
// Gives `info` a premultiplied copy of `surface` (ARGB8888) and a new id;
// false when there is no memory for it.
bool keepPixels(TextureInfo& info, const SDL_Surface* surface);
// A texture of `surface` (ARGB8888, which it takes) carrying `info` (owned
// by the caller, who keeps it alive); nullptr when it cannot be made. Drawn
// `onCpu`, only the pixels kept in `info` are drawn: the texture is a 1 x 1
// stand-in, and `surface` itself becomes those pixels, never copied.
SDL_Texture* textureWithInfo(SDL_Renderer* renderer, SDL_Surface* surface, TextureInfo& info,
                             bool onCpu);
// Hangs `info` (owned by the caller, who keeps it alive) on the texture.
void setTextureInfo(SDL_Texture* texture, const TextureInfo* info);
// The texture's info; nullptr when it has none.
const TextureInfo* textureInfo(SDL_Texture* texture);

class Painter {
  public:
    explicit Painter(SDL_Renderer* renderer);
    ~Painter();
    Painter(const Painter&) = delete;
    Painter& operator=(const Painter&) = delete;

    // Whether the renderer draws on the CPU.
    bool software() const { return software_; }
    // The surface a software renderer draws into, so that everything is
    // composited straight onto it; nullptr: none.
    void setCpuTarget(SDL_Surface* surface);

    SDL_Renderer* renderer() const { return renderer_; }
    // Where the canvas lands in the render target (pixels).
    void setViewport(const Viewport& v) { viewport_ = v; }
    const Viewport& viewport() const { return viewport_; }

    // Starts recording a frame: an empty list, no clipping.
    void begin();
    // Later shapes are `owner`'s (see DrawList).
    void setOwner(const void* owner) { list_.setOwner(owner); }
    const DrawList& list() const { return list_; }

    // Paints `region` of the target afresh with the recorded shapes
    // [from, to): over the same region of `under`, or, without it, over
    // black (the letterbox bars) and the drawn area in `background`.
    void paint(const SDL_Rect& region, Color background, std::size_t from, std::size_t to,
               SDL_Texture* under);
    // The same for each of `regions` of the CPU target, over the same
    // region of `under` (pixels in its format and size) or as above; in two
    // bands of rows at once where that pays.
    void paint(const std::vector<SDL_Rect>& regions, Color background, std::size_t from,
               std::size_t to, pixman_image_t* under);
    // Paints `region` of the CPU target with `ground`, then the recorded
    // shapes [from, to) over it, one by one.
    void paintOn(const SDL_Rect& region, SDL_Color ground, std::size_t from, std::size_t to);
    // How many threads may paint the CPU target at once: 1 or 2, never more
    // than the cores the game may run on (by default two where it has them).
    void setThreads(int threads);
    // Below this many pixels a frame is painted by one thread.
    static constexpr long long kTwoBandPixels = 64 * 1024;
    // Every frame in two bands however small (for tests), or back to the rule above.
    void alwaysTwoBands(bool always) { alwaysTwo_ = always; }
    // From now on, painting composites each of these layers in place of
    // the commands it holds (nullptr: none). They stay the caller's.
    void setLayers(const std::vector<StillLayer>* layers) { layers_ = layers; }
    // The CPU target as pixman sees it; nullptr: none.
    pixman_image_t* cpuImage() const { return cpuImages_[0]; }
    // The whole target, bars included (pixels).
    SDL_Rect target() const;

    // Records the local rectangle [min, min + size] mapped by `world` (world units),
    // tinted by `color` (its alpha is the opacity). `texture` nullptr fills
    // with the colour.
    void quad(const Affine2& world, Vec2 min, Vec2 size, SDL_Texture* texture, Color color);

    // A ribbon through world points, each with its width (world units):
    // begin, add the points in order, then end to draw it in `color`.
    void beginRibbon();
    void addRibbonPoint(Vec2 world, float width);
    void endRibbon(Color color);

    // Later shapes stay inside the local rectangle [min, min + size] mapped
    // by `world` (its bounding box in pixels), within the drawn area. False
    // when that leaves nothing to draw in.
    bool clipTo(const Affine2& world, Vec2 min, Vec2 size);
    // Back to the whole drawn area.
    void unclip();

    // Drops the turned copies of sprites (a new scene draws others).
    void releaseTurned() {
        std::lock_guard lock(turnedMutex_);
        turned_.clear();
        sheared_.clear();
    }

    // Pixels per local unit of a node with this world matrix (its mean scale).
    float pixelsPerUnit(const Affine2& world) const;

  private:
    // One thread's painting: where it is clipped to now, and the CPU
    // target as it sees it (nullptr: SDL's renderer draws instead).
    struct Band {
        SDL_Rect clip{};
        pixman_image_t* target = nullptr;
    };
    // Paints the rows [top, bottom) of each region (see paint).
    void paintRows(Band& band, const std::vector<SDL_Rect>& regions, int top, int bottom,
                   Color background, std::size_t from, std::size_t to, pixman_image_t* under);
    // `rows` is the part of `region` this band paints: what is drawn how is
    // decided for the whole region, so bands give the pixels of one pass.
    void paintCommands(Band& band, const SDL_Rect& rows, const SDL_Rect& region, std::size_t from,
                       std::size_t to, bool layered = true);
    SDL_Rect area() const { return {viewport_.x, viewport_.y, viewport_.width, viewport_.height}; }
    // Whether compositing `layer` inside `region` costs less than drawing
    // its commands there, and the part of the region it covers.
    bool composeLayer(const StillLayer& layer, const SDL_Rect& region, SDL_Rect& part) const;
    void draw(Band& band, const DrawCommand& c);
    void drawQuad(Band& band, const DrawCommand& c);
    void drawRibbon(Band& band, const DrawCommand& c);
    // A quad through SDL's renderer: a rectangle copy when the node is not
    // sheared; false when it must be drawn as triangles.
    bool copy(const DrawCommand& c);
    // A quad onto the band's CPU target; false when it has none, or the
    // texture no pixels.
    bool drawOnCpu(Band& band, const DrawCommand& c);
    // A textured quad from the texture's own pixels: copied at its own
    // size, else resampled, each window pixel from where it falls in the
    // picture, so a draw cut by a damage rectangle matches an uncut one.
    void drawPixels(Band& band, const DrawCommand& c, const TextureInfo& info);
    // The turned copy (see TurnedRasters), held until `letGo` so that
    // another band making copies meanwhile cannot drop it.
    TurnedRasters::Turned holdTurned(const TextureInfo& info, float radians, SDL_Color tint);
    void letGo(pixman_image_t* image);
    // The same for a sprite's sheared copies (see ShearedRasters).
    ShearedRasters::Shifted holdSheared(const TextureInfo& info, SDL_Color tint);
    void letGo(const ShearedRasters::Shifted& sheared);
    // The band's CPU target when painting may go there now.
    pixman_image_t* cpuFor(int band) const;

    SDL_Renderer* renderer_;
    Viewport viewport_;
    DrawList list_;
    SDL_Rect clip_{};  // where shapes recorded now may draw
    bool software_ = false;
    SDL_Surface* cpuTarget_ = nullptr;
    // cpuTarget_'s pixels for pixman, one image a band (each sets its own
    // clip region); the first is cpuImage().
    pixman_image_t* cpuImages_[2] = {nullptr, nullptr};
    Band bands_[2];
    int threads_ = 1;
    bool alwaysTwo_ = false;
    SecondThread second_;
    TurnedRasters turned_;
    ShearedRasters sheared_;
    std::mutex turnedMutex_;  // the bands draw turned and sheared copies at once
    const std::vector<StillLayer>* layers_ = nullptr;
    // Reused from ribbon to ribbon, so drawing allocates nothing once warm.
    std::vector<Vec2> ribbonPoints_;
    std::vector<float> ribbonWidths_;
    std::vector<SDL_Vertex> vertices_;
    std::vector<int> indices_;
};

}  // namespace ff::sdl
