#pragma once
// Draws everything the engine shows, back to front (draw_order.h): images
// (sprites or plain colour), labels, particles and trails, each by its
// node's world matrix and rectangle, with the UI groups' opacity, scroll
// view content clipped to its viewport. The frame is kept between calls
// and only the pixels whose drawing changed are painted again.
#include <SDL_render.h>

#include <string>
#include <vector>

#include "platform/effects/particle_effect.h"
#include "platform/effects/trail.h"
#include "platform/scene/engine.h"
#include "platform/sdl/draw_list.h"
#include "platform/sdl/fonts.h"
#include "platform/sdl/painter.h"
#include "platform/sdl/rasterizer.h"
#include "platform/sdl/sprite_textures.h"
#include "platform/sdl/still_layers.h"
#include "platform/sdl/text_textures.h"
#include "platform/ui/draw_order.h"
#include "platform/ui/image.h"

namespace ff::sdl {

class SceneRenderer {
  public:
    SceneRenderer(SDL_Renderer* renderer, Rasterizer& rasterizer, Fonts& fonts);

    // Draws the engine's scene into the viewport. With `complete`, sprites
    // still being rasterised are waited for (a screenshot shows everything);
    // without, they appear a frame or two later. False when the frame is the
    // same as the last one drawn: nothing was drawn and there is nothing to
    // present.
    bool draw(const Engine& engine, const Viewport& viewport, bool complete);
    // The surface a software renderer draws into (see Painter); nullptr: none.
    void setCpuTarget(SDL_Surface* surface);
    // How many threads may paint on the CPU (see Painter::setThreads).
    void setThreads(int threads) { painter_.setThreads(threads); }
    // Every frame in two bands however small (see Painter::alwaysTwoBands).
    void alwaysTwoBands(bool always) { painter_.alwaysTwoBands(always); }
    // The next draw paints everything (the target's pixels were lost).
    void invalidate() {
        frameValid_ = false;
        stillCount_ = 0;
    }
    // Pixels painted by the last draw (0: none).
    long long paintedPixels() const { return painted_; }
    // The layers of still content above motion kept now.
    const std::vector<StillLayer>& stillLayers() const { return layers_.layers(); }
    // Sprite rasters kept now.
    std::size_t spriteRasters() const { return sprites_.rasterCount(); }
    // The most sprite rasters kept at once since the last call.
    std::size_t takeSpriteRasterPeak() { return sprites_.takeRasterPeak(); }

    // The colour behind everything inside the canvas.
    static constexpr Color kBackground{0, 0, 0, 1};
    // Multiplies the colour of an image on a button that is not
    // interactable, so a used-up button looks it.
    static constexpr Color kDisabledTint{0.55f, 0.55f, 0.55f, 0.8f};

    SceneRenderer(const SceneRenderer&) = delete;
    SceneRenderer& operator=(const SceneRenderer&) = delete;
    ~SceneRenderer();

  private:
    void drawItems(const Engine& engine, bool paint);
    // False when the item's scroll view viewport leaves nothing to draw in.
    bool clipFor(const DrawItem& item);
    void drawImage(const Node& node, const Affine2& world, const Image& image, Color tint,
                   bool paint);
    void drawParticles(const ParticleEffect& effect, float alpha);
    void drawTrail(const Trail& trail, float alpha);
    // Makes `texture` a render target of the target's size `all`, if it is not.
    bool keep(SDL_Texture*& texture, const SDL_Rect& all);
    // Repaints the still layer when more of the bottom has kept still, and
    // forgets it when something in it changed.
    void updateStillLayer(const SDL_Rect& all);
    // The same on the CPU target, and the layers of what keeps still above
    // motion; true when it painted the whole frame.
    bool updateStillPixels(const SDL_Rect& all);
    // True when the still layer at the bottom was painted again.
    bool updateBottomPixels(const SDL_Rect& all);
    // Paints `regions` of the CPU target over the still layer at the bottom.
    void paintOnCpu(const std::vector<SDL_Rect>& regions);

    Painter painter_;
    TextureInfo particleInfo_;
    SDL_Texture* particle_ = nullptr;  // a soft white disc
    SpriteTextures sprites_;
    TextTextures texts_;
    std::vector<DrawItem> items_;  // the draw order, refilled every pass
    std::string scene_;            // the scene the last draw showed
    const Node* clip_ = nullptr;   // the viewport drawing is clipped to now
    SDL_Texture* frame_ = nullptr;
    // The commands at the bottom that keep still, painted: [0, stillCount_).
    SDL_Texture* still_ = nullptr;
    // Drawing on the CPU, the still layer is kept as pixels instead, painted
    // by the very same paths as the frame.
    pixman_image_t* stillPixels_ = nullptr;
    std::size_t stillCount_ = 0;
    std::uint64_t stillPrint_ = 0;
    StillLayers layers_;
    bool frameValid_ = false;
    bool frameWarned_ = false;
    ChangeTracker changes_;
    std::vector<SDL_Rect> regions_;  // what this draw paints
    long long painted_ = 0;
};

}  // namespace ff::sdl
