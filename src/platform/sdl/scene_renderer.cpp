#include "platform/sdl/scene_renderer.h"

#include <algorithm>
#include <cmath>

#include <glm/geometric.hpp>

#include "platform/base/log.h"
#include "platform/scene/node.h"
#include "platform/ui/button.h"
#include "platform/ui/label.h"

namespace ff::sdl {
namespace {

constexpr int kParticlePixels = 32;  // the particle disc's texture

Color withOpacity(Color c, float alpha) {
    c.a *= alpha;
    return c;
}

Color times(Color c, Color tint) {
    return {c.r * tint.r, c.g * tint.g, c.b * tint.b, c.a * tint.a};
}

long long area(const SDL_Rect& r) {
    return static_cast<long long>(r.w) * r.h;
}

// A button component that is itself switched off does not count, whatever its interactable flag
// says.
bool disabledButton(const Node& n) {
    for (const auto& c : n.components())
        if (auto* b = dynamic_cast<const Button*>(c.get()); b && b->enabled() && !b->interactable)
            return true;
    return false;
}

// The largest rectangle of the picture's shape (width over height) inside
// [min, min + size], centred.
void fitInside(float aspect, Vec2& min, Vec2& size) {
    // An aspect of 2 in a 100 x 100 rectangle gives 100 x 50, and min then moves down the y axis
    // by 25.
    Vec2 fitted =
        size.x > size.y * aspect ? Vec2{size.y * aspect, size.y} : Vec2{size.x, size.x / aspect};
    min += (size - fitted) * 0.5f;
    size = fitted;
}

// White, opaque in the middle and fading to nothing at the rim; `info`
// gets its pixels to composite on the CPU.
SDL_Texture* makeParticleTexture(SDL_Renderer* renderer, TextureInfo& info) {
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, kParticlePixels, kParticlePixels, 32,
                                                    SDL_PIXELFORMAT_ARGB8888);
    if (!s) return nullptr;
    const float r = kParticlePixels * 0.5f;
    for (int y = 0; y < kParticlePixels; ++y)
        for (int x = 0; x < kParticlePixels; ++x) {
            float d = std::hypot(x + 0.5f - r, y + 0.5f - r) / r;
            float a = std::clamp((1 - d) * 2.5f, 0.0f, 1.0f);
            static_cast<Uint32*>(s->pixels)[y * s->pitch / 4 + x] =
                (static_cast<Uint32>(std::lround(a * 255)) << 24) | 0xffffffu;
        }
    SDL_Texture* t = SDL_CreateTextureFromSurface(renderer, s);
    if (t && keepPixels(info, s)) setTextureInfo(t, &info);
    SDL_FreeSurface(s);
    if (t) SDL_SetTextureScaleMode(t, SDL_ScaleModeLinear);
    return t;
}

}  // namespace

SceneRenderer::SceneRenderer(SDL_Renderer* renderer, Rasterizer& rasterizer, Fonts& fonts)
    : painter_(renderer),
      particle_(makeParticleTexture(renderer, particleInfo_)),
      sprites_(renderer, rasterizer),
      texts_(renderer, fonts) {}

SceneRenderer::~SceneRenderer() {
    if (particle_) SDL_DestroyTexture(particle_);
    SDL_FreeSurface(particleInfo_.pixels);
    if (frame_) SDL_DestroyTexture(frame_);
    if (still_) SDL_DestroyTexture(still_);
    if (stillPixels_) pixman_image_unref(stillPixels_);
}

void SceneRenderer::setCpuTarget(SDL_Surface* surface) {
    painter_.setCpuTarget(surface);
    const bool onCpu = painter_.cpuImage() != nullptr;
    sprites_.drawOnCpu(onCpu);
    texts_.drawOnCpu(onCpu);
}

bool SceneRenderer::draw(const Engine& engine, const Viewport& viewport, bool complete) {
    if (viewport.x != painter_.viewport().x || viewport.y != painter_.viewport().y ||
        viewport.width != painter_.viewport().width ||
        viewport.height != painter_.viewport().height)
        frameValid_ = false;
    painter_.setViewport(viewport);
    sprites_.settleAtOnce(complete);
    if (engine.sceneName() != scene_) {
        // What only the old scene drew goes before the new scene's rasters
        // are made, not seconds later beside them: a first pass only marks
        // what the new scene draws.
        scene_ = engine.sceneName();
        sprites_.holdRequests(true);
        sprites_.update(false);
        drawItems(engine, false);
        sprites_.holdRequests(false);
        sprites_.releaseUnused();
        painter_.releaseTurned();
    }
    if (complete) {
        // Passes that only ask for the sprites at their sizes: the second
        // asks again for those whose shape the first has only just learnt
        // (kept to the picture's aspect).
        for (int pass = 0; pass < 2; ++pass) {
            drawItems(engine, false);
            sprites_.update(true);
        }
    } else {
        sprites_.update(false);
    }
    texts_.update();
    painter_.begin();
    drawItems(engine, true);
    painted_ = 0;
    SDL_Renderer* r = painter_.renderer();
    const SDL_Rect all = painter_.target();
    const std::size_t count = painter_.list().commands().size();
    // Drawing on the CPU, the target keeps its pixels from frame to frame; a
    // GPU's back buffer does not, so there the frame is kept in a texture.
    const bool direct = painter_.software();
    SDL_Texture* const kept = frame_;
    if (!direct && !keep(frame_, all)) {
        // No texture to keep it in: everything, straight onto the target.
        painter_.paint(all, kBackground, 0, count, nullptr);
        painted_ = area(all);
        return true;
    }
    if (frame_ != kept) frameValid_ = false;
    if (!frameValid_) changes_.invalidate(all);
    frameValid_ = true;
    changes_.compare(painter_.list(), regions_);
    if (regions_.empty()) return false;
    if (direct && painter_.cpuImage()) {
        if (!updateStillPixels(all)) {
            paintOnCpu(regions_);
            for (const SDL_Rect& region : regions_) painted_ += area(region);
        }
        return true;
    }
    updateStillLayer(all);
    SDL_Texture* under = stillCount_ > 0 ? still_ : nullptr;
    SDL_SetRenderTarget(r, direct ? nullptr : frame_);
    for (const SDL_Rect& region : regions_) {
        painter_.paint(region, kBackground, stillCount_, count, under);
        painted_ += area(region);
    }
    SDL_SetRenderTarget(r, nullptr);
    SDL_RenderSetClipRect(r, nullptr);
    if (!direct) SDL_RenderCopy(r, frame_, nullptr, nullptr);
    return true;
}

void SceneRenderer::updateStillLayer(const SDL_Rect& all) {
    const DrawList& list = painter_.list();
    // The layer stays usable as long as the fingerprint of its own commands is the same, whatever
    // happens above them.
    if (stillCount_ > 0 && ChangeTracker::prefixPrint(list, stillCount_) != stillPrint_)
        stillCount_ = 0;  // something in it changed
    const std::size_t still = changes_.stillCount();
    // Repainted only when the still part has grown: going from 40 to 45 commands repaints it,
    // while a drop to 30 with the same fingerprint keeps the 40 already painted. If the texture
    // cannot be made, keep() has set stillCount_ to 0 and draw() paints from the first command.
    if (still <= stillCount_ || !keep(still_, all)) return;
    // Everything that has kept still at the bottom, painted once.
    SDL_SetRenderTarget(painter_.renderer(), still_);
    painter_.paint(all, kBackground, 0, still, nullptr);
    painted_ += area(all);
    stillCount_ = still;
    stillPrint_ = ChangeTracker::prefixPrint(list, still);
}

bool SceneRenderer::updateStillPixels(const SDL_Rect& all) {
    // The layers' commands are known again only after their update.
    painter_.setLayers(nullptr);
    const bool bottom = updateBottomPixels(all);
    const bool fresh = layers_.update(painter_.list(), changes_.unchanged(), stillCount_);
    painter_.setLayers(&layers_.layers());
    if (!bottom && !fresh) return false;
    // Made on the target itself, whose pixels then go: everything again.
    if (fresh) layers_.make(painter_, all);
    paintOnCpu({all});
    painted_ = area(all);
    return true;
}

void SceneRenderer::paintOnCpu(const std::vector<SDL_Rect>& regions) {
    const std::size_t count = painter_.list().commands().size();
    if (stillCount_ > 0)
        painter_.paint(regions, kBackground, stillCount_, count, stillPixels_);
    else
        painter_.paint(regions, kBackground, 0, count, nullptr);
}

bool SceneRenderer::updateBottomPixels(const SDL_Rect& all) {
    const DrawList& list = painter_.list();
    pixman_image_t* target = painter_.cpuImage();
    const int w = pixman_image_get_width(target), h = pixman_image_get_height(target);
    if (stillPixels_ &&
        (pixman_image_get_width(stillPixels_) != w || pixman_image_get_height(stillPixels_) != h)) {
        pixman_image_unref(stillPixels_);
        stillPixels_ = nullptr;
        stillCount_ = 0;  // made for another size
    }
    if (stillCount_ > 0 && ChangeTracker::prefixPrint(list, stillCount_) != stillPrint_)
        stillCount_ = 0;  // something in it changed
    const std::size_t still = changes_.stillCount();
    if (still <= stillCount_) return false;
    if (!stillPixels_)
        stillPixels_ = pixman_image_create_bits(pixman_image_get_format(target), w, h, nullptr, 0);
    if (!stillPixels_) return false;
    // Painted once onto the target itself and kept.
    painter_.paint(all, kBackground, 0, still, nullptr);
    pixman_image_composite32(PIXMAN_OP_SRC, target, nullptr, stillPixels_, 0, 0, 0, 0, 0, 0, w, h);
    stillCount_ = still;
    stillPrint_ = ChangeTracker::prefixPrint(list, still);
    return true;
}

bool SceneRenderer::keep(SDL_Texture*& texture, const SDL_Rect& all) {
    int w = 0, h = 0;
    // A texture of the right size is left alone, contents included; both the frame and the still
    // layer rely on that between calls.
    if (texture && SDL_QueryTexture(texture, nullptr, nullptr, &w, &h) == 0 && w == all.w &&
        h == all.h)
        return true;
    if (texture) SDL_DestroyTexture(texture);
    texture = SDL_CreateTexture(painter_.renderer(), SDL_PIXELFORMAT_ARGB8888,
                                SDL_TEXTUREACCESS_TARGET, all.w, all.h);
    // Applies whichever of the two textures is replaced, as a new one holds none of the painted
    // commands.
    stillCount_ = 0;
    if (!texture) {
        // Warned once only, since a failing texture would be tried again every frame.
        if (!frameWarned_) Log::warning(std::string("Cannot keep the frame: ") + SDL_GetError());
        frameWarned_ = true;
        return false;
    }
    // Copies replace the pixels underneath instead of blending with them.
    SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_NONE);
    return true;
}

// With `paint` false this records nothing and only lets images ask for their sprites. Clips are
// ignored in that pass, so sprites scrolled out of view are asked for too.
void SceneRenderer::drawItems(const Engine& engine, bool paint) {
    drawOrder(engine, items_);
    for (const DrawItem& item : items_) {
        if (paint && !clipFor(item)) continue;
        const Node& n = *item.node;
        painter_.setOwner(&n);
        const Affine2 world = n.worldMatrix();
        const Color tint = disabledButton(n) ? kDisabledTint : Color{};
        for (const auto& c : n.components()) {
            if (!c->enabled()) continue;
            if (auto* image = dynamic_cast<const Image*>(c.get())) {
                drawImage(n, world, *image, withOpacity(tint, item.alpha), paint);
            } else if (!paint) {
                continue;
            } else if (auto* label = dynamic_cast<const Label*>(c.get())) {
                auto drawn =
                    texts_.get(*label, n.rectMin(), n.rectSize(), painter_.pixelsPerUnit(world));
                if (drawn.texture)
                    painter_.quad(world, drawn.min, drawn.size, drawn.texture,
                                  {1, 1, 1, label->color.a * item.alpha});
            } else if (auto* effect = dynamic_cast<const ParticleEffect*>(c.get())) {
                drawParticles(*effect, item.alpha);
            } else if (auto* trail = dynamic_cast<const Trail*>(c.get())) {
                drawTrail(*trail, item.alpha);
            }
        }
    }
    // Leaves painter and clip_ both unclipped, the state the next pass starts from.
    if (clip_) painter_.unclip();
    clip_ = nullptr;
}

bool SceneRenderer::clipFor(const DrawItem& item) {
    // Neighbouring items under the same viewport share one clip; two items without any compare
    // equal here as nullptr.
    if (item.clip == clip_) return true;
    clip_ = item.clip;
    if (!clip_) {
        painter_.unclip();
        return true;
    }
    if (clip_->hasRect() &&
        painter_.clipTo(clip_->worldMatrix(), clip_->rectMin(), clip_->rectSize()))
        return true;
    // Nothing of it shows: drop back to the whole area and skip the item (the
    // next item under this viewport asks again).
    painter_.unclip();
    clip_ = nullptr;
    return false;
}

void SceneRenderer::drawImage(const Node& n, const Affine2& world, const Image& image, Color tint,
                              bool paint) {
    if (!n.hasRect()) return;
    Vec2 min = n.rectMin(), size = n.rectSize();
    SpriteTextures::Sprite sprite;
    if (!image.sprite.empty()) {
        // What does not show needs no raster.
        if (image.color.a * tint.a <= 0) return;
        const std::string& name = image.sprite.name;
        if (const float aspect = sprites_.aspect(name); image.preserveAspect && aspect > 0)
            fitInside(aspect, min, size);
        const float k = painter_.viewport().pixelsPerWorldUnit();
        const float w = glm::length(world.applyVector({size.x, 0})) * k;
        const float h = glm::length(world.applyVector({0, size.y})) * k;
        sprite = sprites_.get(name, w, h, world.determinant() < 0);
        if (!sprite.texture) return;  // not ready yet, or no such file
    }
    if (!paint) return;
    // Its pixels are mirrored already: draw it unmirrored over the same rectangle.
    const Affine2 drawn =
        sprite.mirrored ? world * Affine2{-1, 0, 0, 1, 2 * min.x + size.x, 0} : world;
    painter_.quad(drawn, min, size, sprite.texture, times(image.color, tint));
}

void SceneRenderer::drawParticles(const ParticleEffect& effect, float alpha) {
    // Particle positions are used as world coordinates, so the node's matrix must not be applied
    // again. Each position is the centre of its quad.
    const Affine2 identity;
    const Vec2 size{effect.size, effect.size};
    for (const ParticleEffect::Particle& p : effect.particles())
        painter_.quad(identity, p.position - size * 0.5f, size, particle_,
                      withOpacity(p.color, alpha));
}

void SceneRenderer::drawTrail(const Trail& trail, float alpha) {
    // Trail points too are passed on without the node's matrix, each with its own width, and the
    // ribbon gets one colour at the end.
    painter_.beginRibbon();
    for (const Trail::Point& p : trail.points())
        painter_.addRibbonPoint(p.position, trail.widthAt(p));
    painter_.endRibbon(withOpacity(trail.color, alpha));
}

}  // namespace ff::sdl
