#pragma once
// Rasterised sprites kept on disk between runs, so a start does not pay for
// rasterising again. An entry is named by a hash of the SVG file's bytes and
// the pixel size, so an edited file or another size never hits a stale one.
// Entries are compressed, and the folder is kept under a budget by removing
// the entries used longest ago.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include <SDL_surface.h>

namespace ff::sdl {

// A 64-bit FNV-1a hash of the bytes.
std::uint64_t contentHash(std::string_view bytes);

class DiskCache {
  public:
    static constexpr std::uint64_t kDefaultBudgetBytes = 64ull << 20;

    // "" switches the cache off.
    explicit DiskCache(std::string dir, std::uint64_t budgetBytes = kDefaultBudgetBytes)
        : dir_(std::move(dir)), budget_(budgetBytes) {}

    // $XDG_CACHE_HOME/fin-friends, or ~/.cache/fin-friends ("" if neither is known).
    static std::string defaultDir();

    // An entry as it lies on disk: the size of its pixels, still packed.
    struct Packed {
        int w = 0, h = 0;
        std::string bytes;  // the whole entry
    };
    // The entry of a file with this content hash asked for at w x h pixels
    // (its size is what the rasteriser made), or nothing when there is none
    // or it is damaged. A hit counts as a use.
    std::optional<Packed> find(std::uint64_t hash, int w, int h) const;
    // Unpacks the entry's ARGB8888 pixels into rows `pitch` bytes apart
    // (no padding); false when they do not unpack to its size.
    static bool unpack(const Packed& entry, void* pixels, int pitch);
    // The entry unpacked into a new ARGB8888 surface, or nullptr.
    static SDL_Surface* unpackSurface(const Packed& entry);
    // find, then unpackSurface.
    SDL_Surface* load(std::uint64_t hash, int w, int h) const;
    // Writes the surface (any format), then removes the least recently used
    // entries while the folder holds more than the budget; false if it could
    // not be written.
    bool store(std::uint64_t hash, int w, int h, SDL_Surface* surface) const;

    const std::string& dir() const { return dir_; }

  private:
    std::string fileName(std::uint64_t hash, int w, int h) const;
    void prune() const;
    std::string dir_;
    std::uint64_t budget_;
};

}  // namespace ff::sdl
