/*
 * Turns stretches of a draw list that have stopped changing into premultiplied pixman images.
 * update picks the runs within a count and a byte budget and carries over images whose fingerprint
 * still matches. When it returns true, some entries of layers_ have a box but no pixels until make
 * fills or removes them. make paints each new run on the painter's CPU target twice and works out
 * its opacity from the two results, using indexes that belong to the list update was given.
 */
#include "platform/sdl/still_layers.h"

#include <algorithm>

#include "platform/sdl/painter.h"

namespace ff::sdl {
namespace {

constexpr SDL_Color kBlack{0, 0, 0, 255}, kWhite{255, 255, 255, 255};

std::uint32_t channel(std::uint32_t pixel, int shift) {
    return pixel >> shift & 0xffu;
}

// `layer` holds the run painted over black, `overWhite` the same over white:
// where they differ the run lets the ground through. Leaves the run
// premultiplied in `layer`, with the alpha that explains the difference.
void takeAlpha(pixman_image_t* layer, const pixman_image_t* target, const SDL_Rect& box) {
    auto* out = pixman_image_get_data(layer);
    const int outStride = pixman_image_get_stride(layer) / 4;
    auto* in = pixman_image_get_data(const_cast<pixman_image_t*>(target));
    const int inStride = pixman_image_get_stride(const_cast<pixman_image_t*>(target)) / 4;
    for (int y = 0; y < box.h; ++y) {
        std::uint32_t* p = out + static_cast<std::ptrdiff_t>(y) * outStride;
        // The layer starts at its own corner, while the target is the whole picture, so only the
        // target is read at the box's offset.
        const std::uint32_t* w = in + static_cast<std::ptrdiff_t>(box.y + y) * inStride + box.x;
        for (int x = 0; x < box.w; ++x) {
            std::uint32_t through = 0;
            // The channel that shows the most white decides. Taking the minimum first keeps the
            // unsigned difference from wrapping. Half-opaque red reads (128, 0, 0) over black and
            // (255, 127, 127) over white, so through is 127 and alpha 128.
            for (int shift : {16, 8, 0})
                through = std::max(through, channel(w[x], shift) - std::min(channel(w[x], shift),
                                                                            channel(p[x], shift)));
            const std::uint32_t a = 255 - through;
            // Premultiplied colour may not exceed its alpha, so each channel is capped.
            p[x] = a << 24 | std::min(channel(p[x], 16), a) << 16 |
                   std::min(channel(p[x], 8), a) << 8 | std::min(channel(p[x], 0), a);
        }
    }
}

}  // namespace

StillLayers::~StillLayers() {
    clear();
}

void StillLayers::clear() {
    for (StillLayer& l : layers_)
        if (l.pixels) pixman_image_unref(l.pixels);
    layers_.clear();
}

std::size_t StillLayers::bytes() const {
    std::size_t n = 0;
    for (const StillLayer& l : layers_) n += static_cast<std::size_t>(l.box.w) * l.box.h * 4;
    return n;
}

bool StillLayers::update(const DrawList& list, const std::vector<int>& unchanged,
                         std::size_t from) {
    const auto& commands = list.commands();
    const std::size_t count = std::min(commands.size(), unchanged.size());
    std::vector<StillLayer> runs;
    for (std::size_t i = from; i < count;) {
        std::size_t j = i;
        while (j < count && unchanged[j] >= ChangeTracker::kStillFrames) ++j;
        if (j - i >= kMinCommands) runs.push_back({i, j});
        // A command that is not still leaves j at i, so the scan must step on by one itself; after
        // a run it resumes at the run's end, which is exclusive.
        i = std::max(j, i + 1);
    }
    auto longer = [](const StillLayer& a, const StillLayer& b) {
        return a.to - a.from > b.to - b.from;
    };
    if (runs.size() > kMaxLayers) {
        std::partial_sort(runs.begin(), runs.begin() + kMaxLayers, runs.end(), longer);
        runs.resize(kMaxLayers);
        // Back to list order after picking by length, so the byte budget below is handed out from
        // the lowest run up.
        std::sort(runs.begin(), runs.end(),
                  [](const StillLayer& a, const StillLayer& b) { return a.from < b.from; });
    }
    std::size_t bytes = 0;
    for (StillLayer& run : runs) {
        run.print = ChangeTracker::rangePrint(list, run.from, run.to);
        auto kept = std::find_if(layers_.begin(), layers_.end(), [&](const StillLayer& l) {
            return l.print == run.print && l.pixels;
        });
        if (kept != layers_.end()) {
            run.box = kept->box;
            // Swapping leaves null behind: a second run with the same print cannot claim this
            // image, and clear() below does not free it.
            std::swap(run.pixels, kept->pixels);
        } else {
            for (std::size_t i = run.from; i < run.to; ++i) {
                const SDL_Rect& b = commands[i].bounds;
                if (b.w <= 0 || b.h <= 0) continue;
                if (run.box.w <= 0)
                    run.box = b;
                else
                    SDL_UnionRect(&run.box, &b, &run.box);
            }
        }
        const std::size_t size = static_cast<std::size_t>(std::max(0, run.box.w)) * run.box.h * 4;
        // The size is that of the box before make clips it. A 1920x1080 run takes 8,294,400 bytes,
        // so two fit in the budget and a third is refused, though a smaller run after it may still
        // fit.
        if (size == 0 || bytes + size > kMaxBytes) {
            if (run.pixels) pixman_image_unref(run.pixels);
            run.pixels = nullptr;
            run.box = {};  // drawn as commands
            continue;
        }
        bytes += size;
    }
    // Must come after the matching above: what is still in layers_ now are images no run took
    // over.
    clear();
    layers_ = std::move(runs);
    std::erase_if(layers_, [](const StillLayer& l) { return l.box.w <= 0 || l.box.h <= 0; });
    return std::any_of(layers_.begin(), layers_.end(),
                       [](const StillLayer& l) { return !l.pixels; });
}

void StillLayers::make(Painter& painter, const SDL_Rect& all) {
    pixman_image_t* target = painter.cpuImage();
    for (StillLayer& l : layers_) {
        if (l.pixels || !target) continue;
        SDL_IntersectRect(&l.box, &all, &l.box);
        if (l.box.w <= 0 || l.box.h <= 0) continue;
        l.pixels = pixman_image_create_bits(PIXMAN_a8r8g8b8, l.box.w, l.box.h, nullptr, 0);
        if (!l.pixels) continue;
        // The target may keep no alpha: the run over black gives its
        // premultiplied colour, over white how much of the ground shows.
        painter.paintOn(l.box, kBlack, l.from, l.to);
        pixman_image_composite32(PIXMAN_OP_SRC, target, nullptr, l.pixels, l.box.x, l.box.y, 0, 0,
                                 0, 0, l.box.w, l.box.h);
        // The black pass has to be copied out first, because this one paints over the same target
        // pixels.
        painter.paintOn(l.box, kWhite, l.from, l.to);
        takeAlpha(l.pixels, target, l.box);
    }
    // Also removes runs clipped to nothing, and every unmade run when there is no CPU target.
    std::erase_if(layers_, [](const StillLayer& l) { return !l.pixels; });
}

}  // namespace ff::sdl
