/*
 * Records quads and ribbons as draw commands, then paints ranges of them into regions of the
 * target, either through SDL's renderer or straight into a surface's memory with pixman. begin()
 * empties the list, quad() and endRibbon() add to it, and the paint methods replay it in order,
 * clipped to each region. On the CPU a large area is split at one row into two bands painted at
 * the same time, each with its own Band and pixman image. Both bands draw from the same turned and
 * sheared rasters, so a mutex guards those and their reference counts.
 */
#include "platform/sdl/painter.h"

#include "platform/sdl/cpu_compositing.h"

#include <algorithm>
#include <atomic>
#include <cmath>
#include <limits>

#include <pixman.h>

#include <glm/common.hpp>
#include <glm/geometric.hpp>

namespace ff::sdl {
namespace {

// How far from square a node's axes may be and still be drawn as a copy.
constexpr float kSquareTolerance = 1e-4f;
// A turn smaller than this (degrees) is drawn straight.
constexpr float kStraightDegrees = 0.01f;
// What drawing one command costs besides its pixels, in pixels blended.
constexpr long long kCommandPixels = 2000;

// Clamped first, so the cast cannot wrap, then rounded to the nearest step: 0.5 gives 127.5 and so
// 128.
Uint8 byte(float v) {
    return static_cast<Uint8>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255));
}

// Corners in local space, texture top-left first (texture rows go down).
Vec2 corner(Vec2 min, Vec2 size, int i) {
    // The order runs round the rectangle: 0 to 1 is the picture's top edge and 0 to 3 its left
    // one. drawPixels() takes its axes from these, and the triangle indices rely on 0 and 2 being
    // opposite.
    switch (i) {
        case 0:
            return {min.x, min.y + size.y};
        case 1:
            return min + size;
        case 2:
            return {min.x + size.x, min.y};
        default:
            return min;
    }
}
constexpr SDL_FPoint kCornerUv[4] = {{0, 0}, {1, 0}, {1, 1}, {0, 1}};

// A texture without a see-through pixel, drawn at full opacity, covers what
// is under it: no blending needed.
SDL_BlendMode blendFor(SDL_Texture* texture, SDL_Color c) {
    // A fill (no texture) and a texture without info both count as see-through and are blended.
    const TextureInfo* info = textureInfo(texture);
    return c.a == 255 && info && info->opaque ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND;
}

// A new TextureInfo::id.
std::uint64_t newPixelsId() {
    // Ids count up from 1 and are not reused, so new pixels cannot be taken for older ones that
    // lay at the same address.
    static std::atomic<std::uint64_t> last{0};
    return ++last;
}

// Pixels shared by two regions count twice, just as paintRows() paints them twice.
long long pixelCount(const std::vector<SDL_Rect>& regions) {
    long long n = 0;
    for (const SDL_Rect& r : regions) n += static_cast<long long>(r.w) * r.h;
    return n;
}

// The row above which the regions hold half their pixels.
int halfway(const std::vector<SDL_Rect>& regions, long long total) {
    int top = std::numeric_limits<int>::max(), bottom = std::numeric_limits<int>::min();
    for (const SDL_Rect& r : regions) {
        top = std::min(top, r.y);
        bottom = std::max(bottom, r.y + r.h);
    }
    // A region wholly below the row adds nothing, one wholly above it adds all its pixels.
    auto above = [&](int row) {
        long long n = 0;
        for (const SDL_Rect& r : regions)
            n += static_cast<long long>(r.w) * std::clamp(row - r.y, 0, r.h);
        return n;
    };
    // Bisection: less than half lies above top, at least half above bottom, and the gap closes to
    // one row. For a single region at y 100, 10 wide and 200 high, total is 2000; above(200) is
    // 1000, which is enough, so the result is 200.
    while (bottom - top > 1) {
        const int mid = top + (bottom - top) / 2;
        (above(mid) * 2 < total ? top : bottom) = mid;
    }
    return bottom;
}

}  // namespace

namespace {

// Compositing wants colour already multiplied by opacity.
void premultiply(SDL_Surface* s) {
    // Works in place, so it must run once per surface: a second pass would darken half-clear
    // pixels again. With alpha 128 a channel of 200 becomes about 100.
    SDL_PremultiplyAlpha(s->w, s->h, SDL_PIXELFORMAT_ARGB8888, s->pixels, s->pitch,
                         SDL_PIXELFORMAT_ARGB8888, s->pixels, s->pitch);
}

// Takes ownership of `pixels` and frees what was held before (null is fine). The new id marks the
// picture as changed.
void keep(TextureInfo& info, SDL_Surface* pixels) {
    SDL_FreeSurface(info.pixels);
    info.pixels = pixels;
    info.id = newPixelsId();
}

}  // namespace

// Converts into a copy, so the caller still owns its surface, unchanged. On failure `info` keeps
// the pixels and id it had.
bool keepPixels(TextureInfo& info, const SDL_Surface* surface) {
    SDL_Surface* kept =
        SDL_ConvertSurfaceFormat(const_cast<SDL_Surface*>(surface), SDL_PIXELFORMAT_ARGB8888, 0);
    if (!kept) return false;
    premultiply(kept);
    keep(info, kept);
    return true;
}

// Takes over `surface` whatever happens: it is freed here or moved into `info`. The texture stores
// the address of `info`, which must therefore stay valid for as long as the texture is used.
SDL_Texture* textureWithInfo(SDL_Renderer* renderer, SDL_Surface* surface, TextureInfo& info,
                             bool onCpu) {
    SDL_Texture* texture = nullptr;
    // On the CPU path a surface that is already ARGB8888 and owns its memory is moved into `info`.
    // One in another format, or laid over memory that belongs to someone else (SDL_PREALLOC), is
    // copied by keepPixels() instead.
    if (!onCpu) {
        texture = SDL_CreateTextureFromSurface(renderer, surface);
    } else if (surface->format->format == SDL_PIXELFORMAT_ARGB8888 &&
               (surface->flags & SDL_PREALLOC) == 0) {
        // Its own pixels, kept as they are: a big raster is never held twice.
        premultiply(surface);
        keep(info, surface);
        // `info` owns it now; null turns the SDL_FreeSurface below into a no-op.
        surface = nullptr;
        // One pixel is enough: this texture is a handle that carries `info`, and the picture is
        // drawn from info.pixels. If creating it fails, `info` still owns the pixels.
        texture =
            SDL_CreateTexture(renderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STATIC, 1, 1);
    } else if (keepPixels(info, surface)) {
        texture =
            SDL_CreateTexture(renderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STATIC, 1, 1);
    }
    SDL_FreeSurface(surface);
    if (!texture) return nullptr;
    SDL_SetTextureScaleMode(texture, SDL_ScaleModeLinear);
    setTextureInfo(texture, &info);
    return texture;
}

void setTextureInfo(SDL_Texture* texture, const TextureInfo* info) {
    SDL_SetTextureUserData(texture, const_cast<TextureInfo*>(info));
}

const TextureInfo* textureInfo(SDL_Texture* texture) {
    return texture ? static_cast<const TextureInfo*>(SDL_GetTextureUserData(texture)) : nullptr;
}

// A renderer that cannot describe itself counts as not software.
Painter::Painter(SDL_Renderer* renderer) : renderer_(renderer) {
    SDL_RendererInfo info{};
    software_ =
        SDL_GetRendererInfo(renderer, &info) == 0 && (info.flags & SDL_RENDERER_SOFTWARE) != 0;
    setThreads(2);
}

Painter::~Painter() {
    for (pixman_image_t* image : cpuImages_)
        if (image) pixman_image_unref(image);
}

void Painter::setThreads(int threads) {
    // No more than one thread per core and two in all, and at least one: asking for 4 on 8 cores
    // gives 2, asking for 0 gives 1.
    threads_ = std::clamp(std::min(threads, SecondThread::cores()), 1, 2);
}

SDL_Rect Painter::target() const {
    int w = 0, h = 0;
    SDL_GetRendererOutputSize(renderer_, &w, &h);
    return {0, 0, w, h};
}

// Call before recording a frame. The clip goes back to the full area too, so one set during the
// last frame does not carry over.
void Painter::begin() {
    turned_.nextFrame();
    sheared_.nextFrame();
    list_.clear();
    unclip();
}

// The CPU images lie over the surface given to setCpuTarget(), not over a render target texture.
// While such a texture is set, null sends the drawing through SDL.
pixman_image_t* Painter::cpuFor(int band) const {
    return SDL_GetRenderTarget(renderer_) ? nullptr : cpuImages_[band];
}

// Without `under`, a region on the CPU path goes through the list version and may still be split
// into bands. Otherwise band 0 gets no CPU target, which makes every draw below use SDL's
// renderer.
void Painter::paint(const SDL_Rect& region, Color background, std::size_t from, std::size_t to,
                    SDL_Texture* under) {
    if (!under && cpuFor(0)) {
        paint(std::vector<SDL_Rect>{region}, background, from, to, nullptr);
        return;
    }
    Band& band = bands_[0];
    band = {region, nullptr};
    SDL_RenderSetClipRect(renderer_, &region);
    if (under) {
        SDL_RenderCopy(renderer_, under, &region, &region);
    } else {
        // Black over the whole region, then the background over area(), so the bars outside it
        // stay black. Blending is off because both fills must replace what was there; the clip set
        // above keeps the second one inside the region.
        SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_NONE);
        SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 255);
        SDL_RenderFillRect(renderer_, &region);
        SDL_SetRenderDrawColor(renderer_, byte(background.r), byte(background.g),
                               byte(background.b), 255);
        const SDL_Rect all = area();
        SDL_RenderFillRect(renderer_, &all);
        SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
    }
    paintCommands(band, region, region, from, to);
}

void Painter::paint(const std::vector<SDL_Rect>& regions, Color background, std::size_t from,
                    std::size_t to, pixman_image_t* under) {
    if (regions.empty()) return;
    const long long total = pixelCount(regions);
    // Looked up on the calling thread, because cpuFor() asks the renderer; the second thread just
    // uses the stored pointer.
    for (int i = 0; i < 2; ++i) bands_[i].target = cpuFor(i);
    constexpr int kAll = std::numeric_limits<int>::max();
    // Starting a second thread pays off from kTwoBandPixels on, unless alwaysTwo_ forces it. The
    // limits -kAll and kAll cut nothing off, so a single band paints every row.
    if (threads_ < 2 || !cpuFor(1) || (!alwaysTwo_ && total < kTwoBandPixels)) {
        paintRows(bands_[0], regions, -kAll, kAll, background, from, to, under);
        return;
    }
    const int split = halfway(regions, total);
    // Band 1 paints from the split row down and band 0 the rows above it, so no pixel is written
    // by both, even where regions overlap. The lambda refers to this call's arguments, so wait()
    // has to come before the return.
    second_.start(
        [&, split] { paintRows(bands_[1], regions, split, kAll, background, from, to, under); });
    paintRows(bands_[0], regions, -kAll, split, background, from, to, under);
    second_.wait();
}

void Painter::paintRows(Band& band, const std::vector<SDL_Rect>& regions, int top, int bottom,
                        Color background, std::size_t from, std::size_t to, pixman_image_t* under) {
    const SDL_Rect all = area();
    for (const SDL_Rect& region : regions) {
        // The part of the region inside this band, y1 not included. A region at y 100, 50 high,
        // split at 120, gives rows 100 to 119 to the first band and 120 to 149 to the second.
        const int y0 = std::max(region.y, top), y1 = std::min(region.y + region.h, bottom);
        if (y1 <= y0) continue;
        const SDL_Rect rows{region.x, y0, region.w, y1 - y0};
        if (under) {
            // `under` has the target's coordinates, so source and destination offsets are the
            // same; the SRC operator replaces pixels instead of blending them.
            pixman_image_composite32(PIXMAN_OP_SRC, under, nullptr, band.target, rows.x, rows.y, 0,
                                     0, rows.x, rows.y, rows.w, rows.h);
        } else {
            const auto box = [](const SDL_Rect& r) {
                return SDL_FRect{static_cast<float>(r.x), static_cast<float>(r.y),
                                 static_cast<float>(r.w), static_cast<float>(r.h)};
            };
            fillRectangle(band.target, rows, box(rows), {0, 0, 0, 255});
            fillRectangle(band.target, rows, box(all),
                          {byte(background.r), byte(background.g), byte(background.b), 255});
        }
        // Drawing is cut to the band's rows, but the uncut region goes along for composeLayer(),
        // so that both bands make the same choice for each still layer.
        paintCommands(band, rows, region, from, to);
    }
}

// Needs the CPU path: without an image to draw into it does nothing. The last argument switches
// the still layers off, so the commands are drawn one by one.
void Painter::paintOn(const SDL_Rect& region, SDL_Color ground, std::size_t from, std::size_t to) {
    Band& band = bands_[0];
    band = {region, cpuFor(0)};
    if (!band.target) return;
    fillRectangle(band.target, region,
                  {static_cast<float>(region.x), static_cast<float>(region.y),
                   static_cast<float>(region.w), static_cast<float>(region.h)},
                  ground);
    paintCommands(band, region, region, from, to, false);
}

// Replays commands `from` up to but not including `to`, later ones over earlier ones. Where a
// still layer begins, its finished picture may stand in for the whole run of commands it was
// painted from.
void Painter::paintCommands(Band& band, const SDL_Rect& rows, const SDL_Rect& region,
                            std::size_t from, std::size_t to, bool layered) {
    const SDL_Rect* clipped = nullptr;
    const auto& commands = list_.commands();
    const StillLayer* layer = nullptr;
    const StillLayer* last = nullptr;
    if (layered && layers_ && band.target) {
        // The walk relies on layers being ordered by their first command. Those that begin before
        // `from` are passed over, since their run would start outside the range.
        layer = layers_->data();
        last = layer + layers_->size();
        while (layer != last && layer->from < from) ++layer;
    }
    auto clipTo = [&](const SDL_Rect& r) {
        // The CPU drawing functions are handed band.clip, so the renderer's own clip is left alone
        // there; the second thread must not touch the renderer.
        SDL_IntersectRect(&r, &rows, &band.clip);
        if (!band.target) SDL_RenderSetClipRect(renderer_, &band.clip);
    };
    for (std::size_t i = from; i < std::min(to, commands.size()); ++i) {
        if (layer != last && layer->from == i) {
            // Moves on to the next layer whether or not this one is used. If composeLayer()
            // declines, the run's commands are drawn singly from here.
            const StillLayer& l = *layer++;
            if (SDL_Rect part; composeLayer(l, region, part)) {
                // The whole run at once, as it was painted when it kept still.
                clipTo(part);
                clipped = nullptr;
                compositeImage(band.target, band.clip, l.pixels, l.box.x, l.box.y, 255);
                // The loop's ++i then lands on l.to: for a run from 5 to 9, i becomes 8 and the
                // next command drawn is 9.
                i = l.to - 1;
                continue;
            }
        }
        const DrawCommand& c = commands[i];
        if (!SDL_HasIntersection(&c.bounds, &rows)) continue;
        if (clipped != &c.clip) {
            clipTo(c.clip);
            clipped = &c.clip;
        }
        draw(band, c);
    }
}

// Weighs one composite of the layer against drawing its commands singly. `part` becomes the box
// around everything the run shows in the region, and is what must be composed if the answer is
// true.
bool Painter::composeLayer(const StillLayer& layer, const SDL_Rect& region, SDL_Rect& part) const {
    part = {};
    long long covered = 0;
    const auto& commands = list_.commands();
    for (std::size_t i = layer.from; i < layer.to; ++i) {
        SDL_Rect shown;
        if (!SDL_IntersectRect(&commands[i].bounds, &region, &shown)) continue;
        // A command's price is its visible pixels plus a fixed share for setting it up, so many
        // small commands favour the layer.
        covered += static_cast<long long>(shown.w) * shown.h + kCommandPixels;
        if (part.w <= 0)
            part = shown;
        else
            SDL_UnionRect(&part, &shown, &part);
    }
    // Two commands showing 100 x 100 pixels each cost 24000. Side by side their box is 20000, so
    // the layer wins; with a gap of 100 between them it is 30000, and they are drawn singly. A run
    // that shows nothing here gives false.
    return part.w > 0 && static_cast<long long>(part.w) * part.h <= covered;
}

void Painter::draw(Band& band, const DrawCommand& c) {
    if (c.vertexCount > 0)
        drawRibbon(band, c);
    else
        drawQuad(band, c);
}

// Sets the clip for what is recorded next to the window box around the transformed rectangle, cut
// to area(). A turned rectangle thus clips to its bounding box, not its own outline. On false
// nothing would show and the earlier clip is still in force, so the caller must skip the drawing
// itself.
bool Painter::clipTo(const Affine2& world, Vec2 min, Vec2 size) {
    Vec2 lo{std::numeric_limits<float>::max(), std::numeric_limits<float>::max()};
    Vec2 hi = -lo;
    for (Vec2 corner :
         {min, min + size, Vec2{min.x, min.y + size.y}, Vec2{min.x + size.x, min.y}}) {
        // All four corners are needed, as a turn or mirror can make any of them the outermost.
        const Vec2 p = viewport_.worldToWindow(world.apply(corner));
        lo = glm::min(lo, p);
        hi = glm::max(hi, p);
    }
    const SDL_Rect all = area();
    // Clamped before rounding: a huge scale must not overflow an int.
    auto pixel = [](float v, int from, int to) {
        return static_cast<int>(
            std::lround(std::clamp(v, static_cast<float>(from), static_cast<float>(to))));
    };
    // With an area from 0 to 1920, an edge at -35.6 becomes 0 and one at 100.5 becomes 101.
    const int x0 = pixel(lo.x, all.x, all.x + all.w), x1 = pixel(hi.x, all.x, all.x + all.w);
    const int y0 = pixel(lo.y, all.y, all.y + all.h), y1 = pixel(hi.y, all.y, all.y + all.h);
    // An empty rectangle would switch clipping off altogether.
    if (x1 <= x0 || y1 <= y0) return false;
    clip_ = {x0, y0, x1 - x0, y1 - y0};
    return true;
}

void Painter::unclip() {
    // Nothing spills onto the bars.
    clip_ = area();
}

void Painter::quad(const Affine2& world, Vec2 min, Vec2 size, SDL_Texture* texture, Color color) {
    // A clear colour is not worth a command. An alpha such as 0.001 gets past this test but rounds
    // to 0 in byte().
    if (color.a <= 0) return;
    const SDL_Color c{byte(color.r), byte(color.g), byte(color.b), byte(color.a)};
    Vec2 corners[4];
    for (int i = 0; i < 4; ++i)
        corners[i] = viewport_.worldToWindow(world.apply(corner(min, size, i)));
    list_.addQuad(world, min, size, texture, c, corners, clip_);
}

// Tries the CPU, then a rectangle copy, then triangles. With a band target the search ends after
// the first, whatever drawOnCpu() returned, because SDL must not draw there.
void Painter::drawQuad(Band& band, const DrawCommand& q) {
    // On the CPU every texture has its pixels: SDL's renderer never draws there.
    if (drawOnCpu(band, q) || band.target || copy(q)) return;
    // Sheared, or a turned fill: two triangles.
    SDL_Vertex v[4];
    for (int i = 0; i < 4; ++i) {
        Vec2 p = viewport_.worldToWindow(q.world.apply(corner(q.min, q.size, i)));
        v[i] = {{p.x, p.y}, q.color, kCornerUv[i]};
    }
    // Both triangles share the diagonal from corner 0 to corner 2.
    static const int kIndices[6] = {0, 1, 2, 0, 2, 3};
    if (q.texture) SDL_SetTextureBlendMode(q.texture, blendFor(q.texture, q.color));
    SDL_RenderGeometry(renderer_, q.texture, v, 4, kIndices, 6);
}

// True means the quad is dealt with, even if there was nothing to draw; false leaves it to the
// caller's triangles.
bool Painter::copy(const DrawCommand& q) {
    // Only turns, even scales and mirrors: a rectangle copy, which every
    // renderer does far faster than triangles, and smoother too where it turns.
    const Affine2& world = q.world;
    // (a, b) is where the local x axis lands and (c, d) the y axis, so their lengths are the two
    // scales.
    const float sx = std::hypot(world.a, world.b), sy = std::hypot(world.c, world.d);
    if (sx <= 0 || sy <= 0) return true;  // flattened: nothing to draw
    const float dot = world.a * world.c + world.b * world.d;
    // The dot product is sx * sy times the cosine between the axes. Comparing with sx * sy makes
    // the test the same at every scale; it allows a lean of about 0.006 degrees.
    if (std::abs(dot) > kSquareTolerance * sx * sy) return false;
    // A mirror is drawn as a horizontal flip plus a turn, so the flip must not count as part of
    // the angle. A plain mirror (a = -1, b = 0) gives a turn of 0, not 180 degrees.
    const bool mirrored = world.determinant() < 0;
    // World turn of the local x axis (mirrored: of the flipped one), in degrees.
    const float turn = mirrored ? std::atan2(-world.b, -world.a) : std::atan2(world.b, world.a);
    const float degrees = turn * 180.0f / 3.14159265f;
    const float k = viewport_.pixelsPerWorldUnit();
    const Vec2 centre = viewport_.worldToWindow(world.apply(q.min + q.size * 0.5f));
    // The rectangle before turning, laid around the centre, since SDL turns a copy about the
    // middle of its destination. A size of 100 at scale 0.5 and 2 pixels per unit is 100 pixels
    // wide.
    const SDL_FRect dst{centre.x - q.size.x * sx * k * 0.5f, centre.y - q.size.y * sy * k * 0.5f,
                        q.size.x * sx * k, q.size.y * sy * k};
    const bool straight = std::abs(degrees) < kStraightDegrees;
    const SDL_Color c = q.color;
    if (!q.texture) {
        // SDL's rectangle fill cannot turn, so a turned one goes back to the triangles.
        if (!straight) return false;
        SDL_SetRenderDrawColor(renderer_, c.r, c.g, c.b, c.a);
        SDL_RenderFillRectF(renderer_, &dst);
        return true;
    }
    // The texture keeps these settings between draws, so each draw sets all three again.
    SDL_SetTextureBlendMode(q.texture, blendFor(q.texture, c));
    SDL_SetTextureColorMod(q.texture, c.r, c.g, c.b);
    SDL_SetTextureAlphaMod(q.texture, c.a);
    if (straight && !mirrored) {
        int tw = 0, th = 0;
        SDL_QueryTexture(q.texture, nullptr, nullptr, &tw, &th);
        // A raster 64 pixels wide that should appear 64.6 wide is copied at 64; at 65.2 it is
        // stretched.
        if (std::abs(dst.w - tw) < 1 && std::abs(dst.h - th) < 1) {
            // A raster made for this size: whole pixels, copied without stretching.
            const SDL_Rect exact{static_cast<int>(std::lround(centre.x - tw * 0.5f)),
                                 static_cast<int>(std::lround(centre.y - th * 0.5f)), tw, th};
            SDL_RenderCopy(renderer_, q.texture, nullptr, &exact);
            return true;
        }
        SDL_RenderCopyF(renderer_, q.texture, nullptr, &dst);
        return true;
    }
    // The screen's y goes down: a turn to the left is a negative angle.
    SDL_RenderCopyExF(renderer_, q.texture, nullptr, &dst, straight ? 0.0 : -degrees, nullptr,
                      mirrored ? SDL_FLIP_HORIZONTAL : SDL_FLIP_NONE);
    return true;
}

// Lays the pixman images directly over the surface's memory without copying it, so the surface
// must outlive them. Null drops the images and leaves the drawing to SDL.
void Painter::setCpuTarget(SDL_Surface* surface) {
    if (surface == cpuTarget_ &&
        (!surface || pixman_image_get_data(cpuImages_[0]) == surface->pixels))
        return;
    for (pixman_image_t*& image : cpuImages_) {
        if (image) pixman_image_unref(image);
        image = nullptr;
    }
    cpuTarget_ = surface;
    if (!surface) return;
    const Uint32 format = surface->format->format;
    // Other formats leave both images null, and cpuFor() then sends the drawing to SDL. The two
    // accepted here differ in whether the top byte is alpha or unused.
    if (format != SDL_PIXELFORMAT_ARGB8888 && format != SDL_PIXELFORMAT_RGB888) return;
    // One image per band over the same memory, so two threads do not share a pixman object.
    for (pixman_image_t*& image : cpuImages_)
        image = pixman_image_create_bits(
            format == SDL_PIXELFORMAT_ARGB8888 ? PIXMAN_a8r8g8b8 : PIXMAN_x8r8g8b8, surface->w,
            surface->h, static_cast<uint32_t*>(surface->pixels), surface->pitch);
}

bool Painter::drawOnCpu(Band& band, const DrawCommand& q) {
    if (!band.target) return false;
    auto window = [&](int i) {
        return viewport_.worldToWindow(q.world.apply(corner(q.min, q.size, i)));
    };
    if (q.texture) {
        const TextureInfo* info = textureInfo(q.texture);
        // Without pixels of its own a texture cannot be drawn here.
        if (!info || !info->pixels) return false;
        drawPixels(band, q, *info);
        return true;
    }
    const Vec2 c0 = window(0), c1 = window(1), c2 = window(2), c3 = window(3);
    const Vec2 lo = glm::min(glm::min(c0, c1), glm::min(c2, c3));
    const Vec2 hi = glm::max(glm::max(c0, c1), glm::max(c2, c3));
    // Straight (its edges along the pixel rows and columns): a rectangle.
    constexpr float kEdge = 1e-3f;
    // The first test takes a fill that is upright or upside down, the second one turned a quarter
    // either way. Two edges settle it, because an affine transform keeps opposite edges parallel.
    if ((std::abs(c0.y - c1.y) < kEdge && std::abs(c0.x - c3.x) < kEdge) ||
        (std::abs(c0.x - c1.x) < kEdge && std::abs(c0.y - c3.y) < kEdge)) {
        fillRectangle(band.target, band.clip, {lo.x, lo.y, hi.x - lo.x, hi.y - lo.y}, q.color);
        return true;
    }
    // Turned or sheared: two triangles, the corners in strip order.
    const SDL_Vertex v[4] = {{{c0.x, c0.y}, q.color, {}},
                             {{c1.x, c1.y}, q.color, {}},
                             {{c3.x, c3.y}, q.color, {}},
                             {{c2.x, c2.y}, q.color, {}}};
    // A strip reuses its last two corners, so c3 comes before c2: the triangles are c0, c1, c3 and
    // c1, c3, c2.
    fillStrip(band.target, band.clip, v, 4, q.color);
    return true;
}

// The extra reference keeps the image alive while this band draws it, even if turned_ drops it
// meanwhile for the other band. Each non-null image needs one letGo().
TurnedRasters::Turned Painter::holdTurned(const TextureInfo& info, float radians, SDL_Color tint) {
    std::lock_guard lock(turnedMutex_);
    TurnedRasters::Turned t = turned_.get(info.id, info.pixels, radians, tint);
    if (t.image) pixman_image_ref(t.image);
    return t;
}

void Painter::letGo(pixman_image_t* image) {
    // pixman's reference counts are not atomic, so letting go takes the same lock as holding.
    std::lock_guard lock(turnedMutex_);
    pixman_image_unref(image);
}

// Like holdTurned(), but takes a reference on every phase there is; letGo() gives them all back
// together.
ShearedRasters::Shifted Painter::holdSheared(const TextureInfo& info, SDL_Color tint) {
    std::lock_guard lock(turnedMutex_);
    ShearedRasters::Shifted s = sheared_.get(info.id, info.pixels, tint);
    for (pixman_image_t* image : s.phases)
        if (image) pixman_image_ref(image);
    return s;
}

void Painter::letGo(const ShearedRasters::Shifted& sheared) {
    std::lock_guard lock(turnedMutex_);
    sheared.unref();
}

// Four ways, cheapest result first: a whole-pixel copy, sheared rows, a turned or tinted copy, and
// resampling. The first three need the picture at its own size, square and not mirrored; each
// falls through to the next when it does not fit or its raster cannot be had.
void Painter::drawPixels(Band& band, const DrawCommand& q, const TextureInfo& info) {
    const SDL_Surface* pixels = info.pixels;
    const bool coloured = q.color.r != 255 || q.color.g != 255 || q.color.b != 255;
    // Window points of the picture's top-left, top-right and bottom-left corners.
    auto window = [&](int i) {
        return viewport_.worldToWindow(q.world.apply(corner(q.min, q.size, i)));
    };
    const Vec2 c0 = window(0), c1 = window(1), c3 = window(3);
    // u runs along the picture's top edge and v down its left one, in window pixels, so their
    // lengths are the size it is shown at.
    const Vec2 u = c1 - c0, v = c3 - c0;
    const float lu = glm::length(u), lv = glm::length(v);
    const bool square = std::abs(glm::dot(u, v)) < kSquareTolerance * lu * lv;
    // Its own pixels (a new image each draw: bands may draw it at once).
    pixman_image_t* src = pixman_image_create_bits(
        PIXMAN_a8r8g8b8, pixels->w, pixels->h,
        static_cast<uint32_t*>(const_cast<void*>(pixels->pixels)), pixels->pitch);
    if (!src) return;
    const Vec2 centre = c0 + (u + v) * 0.5f;
    auto topLeft = [&](int w, int h) {
        return SDL_Point{static_cast<int>(std::lround(centre.x - w * 0.5f)),
                         static_cast<int>(std::lround(centre.y - h * 0.5f))};
    };
    // The cross product is positive when the picture is not mirrored, as window y goes down: u
    // (100, 0) and v (0, 50) give 5000, while a mirrored u of (-100, 0) gives -5000.
    if (std::abs(lu - pixels->w) < 0.5f && std::abs(lv - pixels->h) < 0.5f && square &&
        u.x * v.y - u.y * v.x > 0) {
        const float radians = std::atan2(u.y, u.x);
        // Opacity is no obstacle to a plain copy, as it is passed to compositeImage(); a tint is,
        // and goes on to the rasters below.
        if (!coloured && std::abs(radians) < kStraightDegrees * 3.14159265f / 180) {
            // A raster made for this size: whole pixels, copied as they are.
            const SDL_Point at = topLeft(pixels->w, pixels->h);
            compositeImage(band.target, band.clip, src, at.x, at.y, q.color.a, info.opaque);
            pixman_image_unref(src);
            return;
        }
        // A small turn of a tall sprite: sheared rows, nothing resampled.
        if (ShearedRasters::suits(pixels->w, pixels->h, radians)) {
            if (const ShearedRasters::Shifted s = holdSheared(info, q.color); s.phases[0]) {
                blendSheared(band.target, band.clip, s, centre, radians, q.color.a);
                letGo(s);
                pixman_image_unref(src);
                return;
            }
        }
        // Turned or tinted at its own size: a copy at the nearest step with
        // its colour, blended like a straight sprite.
        const TurnedRasters::Turned t = holdTurned(info, radians, q.color);
        if (t.image) {
            const SDL_Point at = topLeft(t.w, t.h);
            // The turned copy has a size of its own, so it is placed by its middle on the
            // picture's centre.
            compositeImage(band.target, band.clip, t.image, at.x, at.y, q.color.a);
            letGo(t.image);
            pixman_image_unref(src);
            return;
        }
    }
    // Resampled: window pixels to texture pixels, the inverse of the corners' frame.
    const Vec2 c2 = c1 + c3 - c0;
    const Vec2 lo = glm::min(glm::min(c0, c1), glm::min(c2, c3));
    const Vec2 hi = glm::max(glm::max(c0, c1), glm::max(c2, c3));
    // Rounded outward to take in pixels the edge covers in part: 10.3 to 20.2 becomes 10 to 21.
    SDL_Rect box{static_cast<int>(std::floor(lo.x)), static_cast<int>(std::floor(lo.y)), 0, 0};
    box.w = static_cast<int>(std::ceil(hi.x)) - box.x;
    box.h = static_cast<int>(std::ceil(hi.y)) - box.y;
    // How far one texture pixel reaches in the window along each axis.
    const Vec2 du = u / static_cast<float>(pixels->w);
    const Vec2 dv = v / static_cast<float>(pixels->h);
    const double det = static_cast<double>(du.x) * dv.y - static_cast<double>(du.y) * dv.x;
    SDL_Rect shown;
    // A determinant near zero means a flattened picture: it has no inverse and shows nothing.
    if (std::abs(det) >= 1e-9 && SDL_IntersectRect(&box, &band.clip, &shown)) {
        // Inverse of the matrix with columns du and dv, with an offset that sends c0 to texture
        // point (0, 0). At double size, unturned and with c0.x at 100, i00 is 0.5 and the offset
        // -50, so window x 110 reads texture x 5.
        const double i00 = dv.y / det, i01 = -dv.x / det, i10 = -du.y / det, i11 = du.x / det;
        const double dx = -c0.x, dy = -c0.y;
        pixman_transform_t t{{{pixman_double_to_fixed(i00), pixman_double_to_fixed(i01),
                               pixman_double_to_fixed(i00 * dx + i01 * dy)},
                              {pixman_double_to_fixed(i10), pixman_double_to_fixed(i11),
                               pixman_double_to_fixed(i10 * dx + i11 * dy)},
                              {0, 0, pixman_fixed_1}}};
        pixman_image_set_transform(src, &t);
        pixman_image_set_filter(src, PIXMAN_FILTER_BILINEAR, nullptr, 0);
        // The transform maps window pixels: composited over the box, shown clipped.
        compositeResampled(band.target, shown, src, q.color);
    }
    // Frees the wrapper alone; the pixels under it belong to `info`.
    pixman_image_unref(src);
}

// Starts a ribbon: call this, then addRibbonPoint() for each point along the way, then
// endRibbon(). endRibbon() leaves the points in place, so skipping this call would join the next
// ribbon to the last.
void Painter::beginRibbon() {
    ribbonPoints_.clear();
    ribbonWidths_.clear();
}

void Painter::addRibbonPoint(Vec2 world, float width) {
    ribbonPoints_.push_back(world);
    ribbonWidths_.push_back(width);
}

void Painter::endRibbon(Color color) {
    const std::size_t n = ribbonPoints_.size();
    // A single point has no direction, so there is no ribbon to draw.
    if (n < 2 || color.a <= 0) return;
    const SDL_Color c{byte(color.r), byte(color.g), byte(color.b), byte(color.a)};
    vertices_.clear();
    for (std::size_t i = 0; i < n; ++i) {
        // Across the ribbon: perpendicular to the way through this point.
        Vec2 along = ribbonPoints_[std::min(i + 1, n - 1)] - ribbonPoints_[i > 0 ? i - 1 : 0];
        // Inner points take the way from the neighbour before to the one after, the ends from
        // their one neighbour. For (0, 0), (10, 0), (10, 10) the middle point's way is (10, 10),
        // so the corner is cut at 45 degrees.
        float len = glm::length(along);
        // Where those neighbours coincide there is no direction; the ribbon narrows to nothing
        // there instead of dividing by zero.
        Vec2 across =
            len > 0 ? Vec2{-along.y, along.x} / len * (ribbonWidths_[i] * 0.5f) : Vec2{0, 0};
        // Two vertices per point, one on each side, which in this order form a triangle strip.
        for (Vec2 p : {ribbonPoints_[i] + across, ribbonPoints_[i] - across}) {
            Vec2 w = viewport_.worldToWindow(p);
            vertices_.push_back({{w.x, w.y}, c, {0, 0}});
        }
    }
    list_.addRibbon(vertices_, clip_);
}

void Painter::drawRibbon(Band& band, const DrawCommand& r) {
    const SDL_Vertex* v = list_.vertices().data() + r.firstVertex;
    if (band.target) {
        fillStrip(band.target, band.clip, v, r.vertexCount, v[0].color);
        return;
    }
    // SDL_RenderGeometry takes separate triangles, so each stretch between two points is spelled
    // out as two. Six vertices (three points) give i = 2 and 4, hence 12 indices. indices_ can be
    // shared because drawing without a band target runs in a single band.
    indices_.clear();
    for (int i = 2; i + 1 < r.vertexCount; i += 2)
        indices_.insert(indices_.end(), {i - 2, i - 1, i, i - 1, i + 1, i});
    SDL_RenderGeometry(renderer_, nullptr, v, r.vertexCount, indices_.data(),
                       static_cast<int>(indices_.size()));
}

// The determinant is the change in area, so its root is the mean of both scales: 2 across and 8 up
// count as 4, whatever the turn or mirror.
float Painter::pixelsPerUnit(const Affine2& world) const {
    return std::sqrt(std::abs(world.determinant())) * viewport_.pixelsPerWorldUnit();
}

}  // namespace ff::sdl
