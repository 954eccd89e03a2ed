#pragma once
// Textures of labels, made again only when what they show changes: the
// text, its style and alignment, the rectangle's size or the pixel scale
// (taken in steps, so a label that grows smoothly is not rendered anew
// every frame). Render thread only.
#include <cstdint>
#include <memory>
#include <string>
#include <unordered_map>

#include <SDL_render.h>

#include "platform/sdl/fonts.h"
#include "platform/sdl/painter.h"
#include "platform/ui/label.h"

namespace ff::sdl {

class TextTextures {
  public:
    TextTextures(SDL_Renderer* renderer, Fonts& fonts) : renderer_(renderer), fonts_(fonts) {}
    ~TextTextures();
    TextTextures(const TextTextures&) = delete;
    TextTextures& operator=(const TextTextures&) = delete;

    struct Drawn {
        SDL_Texture* texture = nullptr;  // nullptr: nothing to draw
        Vec2 min{0, 0}, size{0, 0};      // where it goes, in the label node's local units
    };
    // The texture of `label` on a rectangle of `rectSize` local units drawn
    // at `pixelsPerUnit`.
    Drawn get(const Label& label, Vec2 rectMin, Vec2 rectSize, float pixelsPerUnit);

    // Whether labels are drawn onto pixels in memory, each from its own
    // premultiplied pixels (see textureWithInfo).
    void drawOnCpu(bool onCpu);
    // Drops textures not drawn for a while. Once per frame.
    void update();

  private:
    struct Key {
        std::string text;
        float fontSize;
        float r, g, b;
        TextAlign alignment;
        bool bold;
        int step;  // pixel scale step
        int w, h;  // rectangle in pixels
    };
    struct Entry {
        Key key;
        SDL_Texture* texture = nullptr;
        std::unique_ptr<TextureInfo> info{};
        int x = 0, y = 0, w = 0, h = 0;  // surface box relative to the rectangle (pixels, y down)
        float pixelsPerUnit = 1;
        long long lastUsed = 0;
    };

    void release(const Entry& e);

    SDL_Renderer* renderer_;
    Fonts& fonts_;
    bool onCpu_ = false;
    std::unordered_multimap<std::uint64_t, Entry> entries_;
    long long frame_ = 0;
};

}  // namespace ff::sdl
