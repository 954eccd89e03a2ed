#pragma once
// Draws everything the engine shows, back to front (draw_order.h): images
// (sprites or plain colour), labels, particles and trails, each by its
// node's world matrix and rectangle, with the UI groups' opacity, scroll
// view content clipped to its viewport.
#include <SDL_render.h>

#include <vector>

#include "platform/draw_order.h"
#include "platform/engine.h"
#include "platform/image.h"
#include "platform/particle_effect.h"
#include "platform/sdl/fonts.h"
#include "platform/sdl/painter.h"
#include "platform/sdl/rasterizer.h"
#include "platform/sdl/sprite_textures.h"
#include "platform/sdl/text_textures.h"
#include "platform/trail.h"

namespace ff::sdl {

class SceneRenderer {
  public:
    SceneRenderer(SDL_Renderer* renderer, Rasterizer& rasterizer, Fonts& fonts);

    // Draws the engine's scene into the viewport. With `complete`, sprites
    // still being rasterised are waited for (a screenshot shows everything);
    // without, they appear a frame or two later.
    void draw(const Engine& engine, const Viewport& viewport, bool complete);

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

    Painter painter_;
    SDL_Texture* particle_ = nullptr;  // a soft white disc
    SpriteTextures sprites_;
    TextTextures texts_;
    std::vector<DrawItem> items_;  // the draw order, refilled every pass
    const Node* clip_ = nullptr;   // the viewport drawing is clipped to now
};

}  // namespace ff::sdl
