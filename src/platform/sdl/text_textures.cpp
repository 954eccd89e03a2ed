/*
 * Caches one rendered texture per distinct label appearance. get rounds the scale to a step, looks
 * the label up by hash and then by full key, and renders through renderText on a miss. update
 * advances the frame counter that get stamps on entries, and drops those left unused. Entries hold
 * raw SDL pointers, so every path that removes one calls release first.
 */
#include "platform/sdl/text_textures.h"

#include <bit>
#include <cmath>
#include <functional>

#include "platform/sdl/text_layout.h"

namespace ff::sdl {
namespace {

// A label not drawn for this many frames gives its texture back.
constexpr long long kKeepFrames = 300;
// Pixel scales are taken in steps of 1/16 of a doubling (about 4 %), rounded up.
constexpr float kStepsPerDoubling = 16;

std::uint64_t mix(std::uint64_t h, std::uint64_t v) {
    return h ^ (v + 0x9e3779b97f4a7c15ull + (h << 6) + (h >> 2));
}

std::uint64_t bits(float f) {
    return std::bit_cast<std::uint32_t>(f);
}

}  // namespace

TextTextures::~TextTextures() {
    for (auto& [hash, e] : entries_) release(e);
}

void TextTextures::release(const Entry& e) {
    if (e.texture) SDL_DestroyTexture(e.texture);
    if (e.info) SDL_FreeSurface(e.info->pixels);
}

TextTextures::Drawn TextTextures::get(const Label& label, Vec2 rectMin, Vec2 rectSize,
                                      float pixelsPerUnit) {
    const std::string& text = label.shownText();
    // Written as a negation so that NaN is turned away too; the logarithm below needs a positive
    // scale.
    if (text.empty() || !(pixelsPerUnit > 0)) return {};
    // For 1.5 pixels per unit, log2 times 16 is about 9.4, so the step is 10 and the scale about
    // 1.54. Rounding up means the texture is shrunk slightly when drawn, not enlarged.
    const int step = static_cast<int>(std::ceil(std::log2(pixelsPerUnit) * kStepsPerDoubling));
    const float scale = std::exp2(static_cast<float>(step) / kStepsPerDoubling);
    const int w = static_cast<int>(std::lround(rectSize.x * scale));
    const int h = static_cast<int>(std::lround(rectSize.y * scale));

    std::uint64_t hash = std::hash<std::string_view>{}(text);
    for (float f : {label.fontSize, label.color.r, label.color.g, label.color.b})
        hash = mix(hash, bits(f));
    hash = mix(hash, static_cast<std::uint64_t>(label.alignment) * 2 + (label.bold ? 1 : 0));
    hash = mix(hash, static_cast<std::uint64_t>(static_cast<std::uint32_t>(step)));
    hash = mix(hash, (static_cast<std::uint64_t>(static_cast<std::uint32_t>(w)) << 32) |
                         static_cast<std::uint32_t>(h));

    Entry* entry = nullptr;
    // Different labels can share a hash, so each candidate's whole key is compared.
    auto [first, last] = entries_.equal_range(hash);
    for (auto it = first; it != last; ++it) {
        const Key& k = it->second.key;
        if (k.text == text && k.fontSize == label.fontSize && k.r == label.color.r &&
            k.g == label.color.g && k.b == label.color.b && k.alignment == label.alignment &&
            k.bold == label.bold && k.step == step && k.w == w && k.h == h) {
            entry = &it->second;
            break;
        }
    }
    if (!entry) {
        Entry e{{text, label.fontSize, label.color.r, label.color.g, label.color.b, label.alignment,
                 label.bold, step, w, h}};
        e.pixelsPerUnit = scale;
        TextImage img =
            renderText(fonts_, label.runs(), scale, w, h, label.alignment, label.color.a);
        if (img.surface) {
            e.info = std::make_unique<TextureInfo>();
            e.x = img.x;
            e.y = img.y;
            e.w = img.surface->w;
            e.h = img.surface->h;
            e.texture = textureWithInfo(renderer_, img.surface, *e.info, onCpu_);
        }
        // Stored even when nothing was rendered, so an empty result is not tried again every
        // frame. The pointer stays good because a rehash does not move the map's elements.
        entry = &entries_.emplace(hash, std::move(e))->second;
    }
    entry->lastUsed = frame_;
    if (!entry->texture) return {};
    // The box's top-left is (x, y) below the rectangle's top-left, in pixels.
    const float k = 1.0f / entry->pixelsPerUnit;
    Vec2 size{entry->w * k, entry->h * k};
    // Local y goes up while the surface's offset goes down from the rectangle's top. With
    // rectMin.y 10, height 20, offset 4, surface height 8 and scale 2, the top is at 28 and the
    // returned min.y is 24.
    Vec2 topLeft{rectMin.x + entry->x * k, rectMin.y + rectSize.y - entry->y * k};
    return {entry->texture, {topLeft.x, topLeft.y - size.y}, size};
}

void TextTextures::drawOnCpu(bool onCpu) {
    // Repeating the current mode must not empty the cache.
    if (onCpu == onCpu_) return;
    onCpu_ = onCpu;
    // Made for the other way of drawing: made again when next drawn.
    for (auto& [hash, e] : entries_) release(e);
    entries_.clear();
}

void TextTextures::update() {
    ++frame_;
    std::erase_if(entries_, [this](const auto& kv) {
        // An entry last used in frame 100 survives frame 400 and goes in frame 401.
        if (frame_ - kv.second.lastUsed <= kKeepFrames) return false;
        release(kv.second);
        return true;
    });
}

}  // namespace ff::sdl
