#pragma once
// Still content above motion, kept as pixels: every run of commands that
// has kept still while something under it moves (shop shelves and buttons
// over swimming fish) is painted once into a layer of its own
// (premultiplied, only as large as the run's bounds) and then composited
// in one pass wherever the motion under it is painted again. Which runs
// they are comes from the draw list's own changes, frame by frame.
#include <cstdint>
#include <vector>

#include <pixman.h>

#include "platform/sdl/draw_list.h"

namespace ff::sdl {

class Painter;

struct StillLayer {
    std::size_t from = 0, to = 0;  // the run of commands it holds
    std::uint64_t print = 0;       // of those commands, to know it again
    SDL_Rect box{};                // the pixels it covers
    pixman_image_t* pixels = nullptr;
};

class StillLayers {
  public:
    // Shorter runs are drawn as they are: a layer costs a blend of its own.
    static constexpr std::size_t kMinCommands = 2;
    // The longest runs get layers, at most this many, and only while their
    // pixels together stay within this many bytes.
    static constexpr std::size_t kMaxLayers = 4;
    static constexpr std::size_t kMaxBytes = 16u << 20;

    StillLayers() = default;
    ~StillLayers();
    StillLayers(const StillLayers&) = delete;
    StillLayers& operator=(const StillLayers&) = delete;

    // Finds the still runs of `list` at or above `from` (`unchanged`: frames
    // each command has kept still), keeping the layers of runs seen before.
    // True when some layer is new and must be made.
    bool update(const DrawList& list, const std::vector<int>& unchanged, std::size_t from);
    // Paints the new layers through `painter` on its CPU target, whose
    // pixels inside their boxes are lost. One that cannot be made goes (its
    // commands are then drawn as they are).
    void make(Painter& painter, const SDL_Rect& all);
    const std::vector<StillLayer>& layers() const { return layers_; }
    // Layer pixels kept now, in bytes.
    std::size_t bytes() const;
    void clear();

  private:
    std::vector<StillLayer> layers_;
};

}  // namespace ff::sdl
