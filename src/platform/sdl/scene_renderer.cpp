#include "platform/sdl/scene_renderer.h"

#include <algorithm>
#include <cmath>

#include <glm/geometric.hpp>

#include "platform/button.h"
#include "platform/label.h"
#include "platform/node.h"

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

bool disabledButton(const Node& n) {
    for (const auto& c : n.components())
        if (auto* b = dynamic_cast<const Button*>(c.get()); b && b->enabled() && !b->interactable)
            return true;
    return false;
}

// The largest rectangle of the picture's shape inside [min, min + size], centred.
void fitInside(SDL_Texture* texture, Vec2& min, Vec2& size) {
    int tw = 0, th = 0;
    if (SDL_QueryTexture(texture, nullptr, nullptr, &tw, &th) != 0 || tw <= 0 || th <= 0) return;
    const float aspect = static_cast<float>(tw) / th;
    Vec2 fitted =
        size.x > size.y * aspect ? Vec2{size.y * aspect, size.y} : Vec2{size.x, size.x / aspect};
    min += (size - fitted) * 0.5f;
    size = fitted;
}

// White, opaque in the middle and fading to nothing at the rim.
SDL_Texture* makeParticleTexture(SDL_Renderer* renderer) {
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
    SDL_FreeSurface(s);
    if (t) SDL_SetTextureScaleMode(t, SDL_ScaleModeLinear);
    return t;
}

}  // namespace

SceneRenderer::SceneRenderer(SDL_Renderer* renderer, Rasterizer& rasterizer, Fonts& fonts)
    : painter_(renderer),
      particle_(makeParticleTexture(renderer)),
      sprites_(renderer, rasterizer),
      texts_(renderer, fonts) {}

SceneRenderer::~SceneRenderer() {
    if (particle_) SDL_DestroyTexture(particle_);
}

void SceneRenderer::draw(const Engine& engine, const Viewport& viewport, bool complete) {
    painter_.setViewport(viewport);
    if (complete) {
        // A first pass only asks for the sprites at their sizes.
        drawItems(engine, false);
        sprites_.update(true);
    } else {
        sprites_.update(false);
    }
    texts_.update();
    painter_.clear(kBackground);
    drawItems(engine, true);
}

void SceneRenderer::drawItems(const Engine& engine, bool paint) {
    drawOrder(engine, items_);
    for (const DrawItem& item : items_) {
        if (paint && !clipFor(item)) continue;
        const Node& n = *item.node;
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
    if (clip_) painter_.unclip();
    clip_ = nullptr;
}

bool SceneRenderer::clipFor(const DrawItem& item) {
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
    const Vec2 rectSize = n.rectSize();
    SDL_Texture* texture = nullptr;
    if (!image.sprite.empty()) {
        const float k = painter_.viewport().pixelsPerWorldUnit();
        const float w = glm::length(world.applyVector({rectSize.x, 0})) * k;
        const float h = glm::length(world.applyVector({0, rectSize.y})) * k;
        texture = sprites_.get(image.sprite.name, w, h);
        if (!texture) return;  // not ready yet, or no such file
    }
    if (!paint) return;
    Vec2 min = n.rectMin(), size = rectSize;
    if (texture && image.preserveAspect) fitInside(texture, min, size);
    painter_.quad(world, min, size, texture, times(image.color, tint));
}

void SceneRenderer::drawParticles(const ParticleEffect& effect, float alpha) {
    const Affine2 identity;
    const Vec2 size{effect.size, effect.size};
    for (const ParticleEffect::Particle& p : effect.particles())
        painter_.quad(identity, p.position - size * 0.5f, size, particle_,
                      withOpacity(p.color, alpha));
}

void SceneRenderer::drawTrail(const Trail& trail, float alpha) {
    painter_.beginRibbon();
    for (const Trail::Point& p : trail.points())
        painter_.addRibbonPoint(p.position, trail.widthAt(p));
    painter_.endRibbon(withOpacity(trail.color, alpha));
}

}  // namespace ff::sdl
