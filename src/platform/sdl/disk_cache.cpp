#include "platform/sdl/disk_cache.h"

#include <unistd.h>

#include <atomic>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <memory>

#include <fmt/format.h>

namespace ff::sdl {
namespace {

constexpr char kMagic[4] = {'F', 'F', 'R', '1'};
constexpr std::uint32_t kMaxSide = 8192;  // refuses absurd headers before allocating

struct Header {
    char magic[4];
    std::uint32_t width;
    std::uint32_t height;
};

struct FileCloser {
    void operator()(std::FILE* f) const { std::fclose(f); }
};

}  // namespace

std::uint64_t contentHash(std::string_view bytes) {
    std::uint64_t h = 1469598103934665603ull;
    for (unsigned char c : bytes) {
        h ^= c;
        h *= 1099511628211ull;
    }
    return h;
}

std::string DiskCache::defaultDir() {
    const char* xdg = std::getenv("XDG_CACHE_HOME");
    if (xdg && *xdg) return std::string(xdg) + "/fin-friends";
    const char* home = std::getenv("HOME");
    if (home && *home) return std::string(home) + "/.cache/fin-friends";
    return {};
}

std::string DiskCache::fileName(std::uint64_t hash, int w, int h) const {
    return fmt::format("{}/{:016x}-{}x{}.raster", dir_, hash, w, h);
}

SDL_Surface* DiskCache::load(std::uint64_t hash, int w, int h) const {
    if (dir_.empty()) return nullptr;
    std::unique_ptr<std::FILE, FileCloser> f(std::fopen(fileName(hash, w, h).c_str(), "rb"));
    if (!f) return nullptr;
    Header hd{};
    if (std::fread(&hd, sizeof hd, 1, f.get()) != 1 || std::memcmp(hd.magic, kMagic, 4) != 0 ||
        hd.width == 0 || hd.height == 0 || hd.width > kMaxSide || hd.height > kMaxSide)
        return nullptr;
    const int fw = static_cast<int>(hd.width), fh = static_cast<int>(hd.height);
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, fw, fh, 32, SDL_PIXELFORMAT_ARGB8888);
    if (!s) return nullptr;
    const std::size_t row = static_cast<std::size_t>(fw) * 4;
    for (int y = 0; y < fh; ++y) {
        if (std::fread(static_cast<char*>(s->pixels) + static_cast<std::size_t>(y) * s->pitch, 1,
                       row, f.get()) != row) {
            SDL_FreeSurface(s);
            return nullptr;
        }
    }
    return s;
}

bool DiskCache::store(std::uint64_t hash, int w, int h, SDL_Surface* surface) const {
    if (dir_.empty() || !surface) return false;
    std::error_code ec;
    std::filesystem::create_directories(dir_, ec);
    SDL_Surface* s = SDL_ConvertSurfaceFormat(surface, SDL_PIXELFORMAT_ARGB8888, 0);
    if (!s) return false;
    std::string bytes(sizeof(Header) + static_cast<std::size_t>(s->w) * s->h * 4, '\0');
    Header hd{{kMagic[0], kMagic[1], kMagic[2], kMagic[3]},
              static_cast<std::uint32_t>(s->w),
              static_cast<std::uint32_t>(s->h)};
    std::memcpy(bytes.data(), &hd, sizeof hd);
    const std::size_t row = static_cast<std::size_t>(s->w) * 4;
    for (int y = 0; y < s->h; ++y)
        std::memcpy(bytes.data() + sizeof hd + y * row,
                    static_cast<const char*>(s->pixels) + static_cast<std::size_t>(y) * s->pitch,
                    row);
    const std::string name = fileName(hash, w, h);
    SDL_FreeSurface(s);
    // Another copy of the game may write the same entry at the same time: a
    // temporary name of our own and a rename keep readers from half a file.
    // No fsync: a lost entry is only rasterised again.
    static std::atomic<unsigned> serial{0};
    const std::string tmp = fmt::format("{}.{}-{}.tmp", name, ::getpid(), serial++);
    std::unique_ptr<std::FILE, FileCloser> f(std::fopen(tmp.c_str(), "wb"));
    if (!f) return false;
    bool ok = std::fwrite(bytes.data(), 1, bytes.size(), f.get()) == bytes.size();
    ok = std::fclose(f.release()) == 0 && ok;
    ok = ok && std::rename(tmp.c_str(), name.c_str()) == 0;
    if (!ok) std::remove(tmp.c_str());
    return ok;
}

}  // namespace ff::sdl
