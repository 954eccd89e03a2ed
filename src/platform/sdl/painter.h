#pragma once
// Draws the engine's basic shape, a rectangle in some node's local space
// mapped to the world (rotation, negative scale and all), onto an SDL
// renderer: stretched over a texture or filled with a colour. Shapes are
// first recorded into a draw list, then painted region by region.
#include <cstdint>
#include <vector>

#include <SDL_render.h>

#include "platform/base/math.h"
#include "platform/scene/node.h"
#include "platform/sdl/draw_list.h"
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

    // Whether the renderer draws on the CPU (textures with their pixels at
    // hand are then drawn turned from those pixels).
    bool software() const { return software_; }
    // The surface a software renderer draws into, so that turned sprites
    // are composited straight onto it; nullptr: none.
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
    // The same over the same region of `under`, pixels in the CPU target's
    // format and size.
    void paint(const SDL_Rect& region, std::size_t from, std::size_t to, pixman_image_t* under);
    // Paints `region` of the CPU target with `ground`, then the recorded
    // shapes [from, to) over it, one by one.
    void paintOn(const SDL_Rect& region, SDL_Color ground, std::size_t from, std::size_t to);
    // From now on, painting composites each of these layers in place of
    // the commands it holds (nullptr: none). They stay the caller's.
    void setLayers(const std::vector<StillLayer>* layers) { layers_ = layers; }
    // The CPU target as pixman sees it; nullptr: none.
    pixman_image_t* cpuImage() const { return cpuImage_; }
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
        turned_.clear();
        sheared_.clear();
    }

    // Pixels per local unit of a node with this world matrix (its mean scale).
    float pixelsPerUnit(const Affine2& world) const;

  private:
    void paintCommands(const SDL_Rect& region, std::size_t from, std::size_t to,
                       bool layered = true);
    SDL_Rect area() const { return {viewport_.x, viewport_.y, viewport_.width, viewport_.height}; }
    // Whether compositing `layer` inside `region` costs less than drawing
    // its commands there, and the part of the region it covers.
    bool composeLayer(const StillLayer& layer, const SDL_Rect& region, SDL_Rect& part) const;
    void draw(const DrawCommand& c);
    void drawQuad(const DrawCommand& c);
    void drawRibbon(const DrawCommand& c);
    // Draws the quad as a rectangle copy when the node is not sheared;
    // false when it must be drawn as triangles.
    bool copy(const DrawCommand& c);
    // A turned or stretched quad from the texture's own pixels, straight
    // onto the CPU target; false when that cannot be done here (a colour
    // tint is only taken at the picture's own size).
    bool drawOnCpu(const DrawCommand& c, const TextureInfo& info);
    // A straight colour fill onto the CPU target; false when there is none.
    bool fillOnCpu(const SDL_FRect& r, SDL_Color c);
    // Blends `image` (premultiplied) onto the CPU target with its top-left
    // at (x, y), within where painting is clipped to now.
    void blend(pixman_image_t* image, int x, int y, int w, int h, Uint8 opacity);

    SDL_Renderer* renderer_;
    Viewport viewport_;
    DrawList list_;
    SDL_Rect clip_{};      // where shapes recorded now may draw
    SDL_Rect painting_{};  // where painting is clipped to now
    bool software_ = false;
    SDL_Surface* cpuTarget_ = nullptr;
    pixman_image_t* cpuImage_ = nullptr;  // cpuTarget_'s pixels, for pixman
    TurnedRasters turned_;
    ShearedRasters sheared_;
    const std::vector<StillLayer>* layers_ = nullptr;
    // Reused from ribbon to ribbon, so drawing allocates nothing once warm.
    std::vector<Vec2> ribbonPoints_;
    std::vector<float> ribbonWidths_;
    std::vector<SDL_Vertex> vertices_;
    std::vector<int> indices_;
};

}  // namespace ff::sdl
