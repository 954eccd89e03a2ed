/*
 * Keeps pixel surfaces as compressed files and reads them back: a small header, then one zstd
 * frame of tightly packed ARGB8888 rows. store() writes under a temporary name, renames it into
 * place and then has prune() cut the folder back to the budget. find() checks the header without
 * unpacking and refreshes the file's time; unpack() does the decompression, so the two steps can
 * run apart. The file times are the record of use that prune() sorts by, so every process sharing
 * the folder shares it.
 */
#include "platform/sdl/disk_cache.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <memory>
#include <vector>

#include <fmt/format.h>
#include <zstd.h>

#include "platform/storage/storage.h"

namespace ff::sdl {
namespace {

// Version 2: the pixels are one zstd frame; version 1 files are misses.
constexpr char kMagic[4] = {'F', 'F', 'R', '2'};
// The largest accepted header asks for 8192 * 8192 * 4 bytes, 256 MiB of pixels.
constexpr std::uint32_t kMaxSide = 8192;  // refuses absurd headers before allocating
// Fast enough not to slow the rasteriser's threads; flat art shrinks a lot.
constexpr int kCompressionLevel = 1;
// Must match the ending that fileName() writes: prune() counts and removes only files with this
// extension, so temporary files stay out of its reach.
constexpr const char* kEntrySuffix = ".raster";

// Twelve bytes without padding, written to disk as they lie in memory. A change of layout needs a
// new magic, or old entries would be misread.
struct Header {
    char magic[4];
    std::uint32_t width;
    std::uint32_t height;
};

struct FileCloser {
    void operator()(std::FILE* f) const { std::fclose(f); }
};

}  // namespace

// The result names files on disk, so changing either constant turns every stored entry into a
// miss. Reading the bytes as unsigned keeps those from 0x80 up from being sign-extended into the
// high bits.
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

// Hash 0xab at 64 x 32 gives "<dir>/00000000000000ab-64x32.raster". The size is the one asked for,
// which may differ from the one in the entry's header.
std::string DiskCache::fileName(std::uint64_t hash, int w, int h) const {
    return fmt::format("{}/{:016x}-{}x{}.raster", dir_, hash, w, h);
}

std::optional<DiskCache::Packed> DiskCache::find(std::uint64_t hash, int w, int h) const {
    if (dir_.empty()) return std::nullopt;
    const std::string name = fileName(hash, w, h);
    auto bytes = readFile(name);
    Header hd{};
    if (!bytes || bytes->size() < sizeof hd) return std::nullopt;
    // Copied out, as the string's bytes need not be aligned for a Header.
    std::memcpy(&hd, bytes->data(), sizeof hd);
    if (std::memcmp(hd.magic, kMagic, 4) != 0 || hd.width == 0 || hd.height == 0 ||
        hd.width > kMaxSide || hd.height > kMaxSide)
        return std::nullopt;
    const std::size_t pixels = static_cast<std::size_t>(hd.width) * hd.height * 4;
    // An unknown size or a broken frame comes back as a huge value that no accepted header can
    // equal, so this one test covers them too.
    if (ZSTD_getFrameContentSize(bytes->data() + sizeof hd, bytes->size() - sizeof hd) != pixels)
        return std::nullopt;
    // The entry's time is its last use, which pruning goes by.
    ::utimensat(AT_FDCWD, name.c_str(), nullptr, 0);
    return Packed{static_cast<int>(hd.width), static_cast<int>(hd.height), std::move(*bytes)};
}

// `entry` has to come from find(), which made sure that the bytes are longer than a header; the
// subtraction below would wrap otherwise. `pixels` must hold pitch * h bytes, and may be partly
// written when this returns false.
bool DiskCache::unpack(const Packed& entry, void* pixels, int pitch) {
    const std::size_t row = static_cast<std::size_t>(entry.w) * 4;
    const std::size_t size = row * entry.h;
    // 32-bit rows have no padding, so the pixels go straight into place.
    if (static_cast<std::size_t>(pitch) != row) return false;
    const std::size_t got = ZSTD_decompress(pixels, size, entry.bytes.data() + sizeof(Header),
                                            entry.bytes.size() - sizeof(Header));
    return !ZSTD_isError(got) && got == size;
}

// The caller owns the surface and frees it with SDL_FreeSurface.
SDL_Surface* DiskCache::unpackSurface(const Packed& entry) {
    SDL_Surface* s =
        SDL_CreateRGBSurfaceWithFormat(0, entry.w, entry.h, 32, SDL_PIXELFORMAT_ARGB8888);
    if (s && !unpack(entry, s->pixels, s->pitch)) {
        SDL_FreeSurface(s);
        return nullptr;
    }
    return s;
}

SDL_Surface* DiskCache::load(std::uint64_t hash, int w, int h) const {
    const std::optional<Packed> entry = find(hash, w, h);
    return entry ? unpackSurface(*entry) : nullptr;
}

bool DiskCache::store(std::uint64_t hash, int w, int h, SDL_Surface* surface) const {
    if (dir_.empty() || !surface) return false;
    std::error_code ec;
    // An error here is not looked at: without the folder the fopen below fails and store() returns
    // false.
    std::filesystem::create_directories(dir_, ec);
    SDL_Surface* s = SDL_ConvertSurfaceFormat(surface, SDL_PIXELFORMAT_ARGB8888, 0);
    if (!s) return false;
    const std::size_t row = static_cast<std::size_t>(s->w) * 4;
    std::string raw(row * s->h, '\0');
    // Row by row, because a surface's pitch may be wider than its pixels, while unpack() expects
    // rows that touch. At 64 x 32 a row is 256 bytes and `raw` 8192.
    for (int y = 0; y < s->h; ++y)
        std::memcpy(raw.data() + y * row,
                    static_cast<const char*>(s->pixels) + static_cast<std::size_t>(y) * s->pitch,
                    row);
    Header hd{{kMagic[0], kMagic[1], kMagic[2], kMagic[3]},
              static_cast<std::uint32_t>(s->w),
              static_cast<std::uint32_t>(s->h)};
    SDL_FreeSurface(s);
    // Room for the worst case, since poorly compressible pixels can grow; the resize below cuts it
    // to the real length.
    std::string bytes(sizeof hd + ZSTD_compressBound(raw.size()), '\0');
    std::memcpy(bytes.data(), &hd, sizeof hd);
    const std::size_t packed = ZSTD_compress(bytes.data() + sizeof hd, bytes.size() - sizeof hd,
                                             raw.data(), raw.size(), kCompressionLevel);
    if (ZSTD_isError(packed)) return false;
    bytes.resize(sizeof hd + packed);
    const std::string name = fileName(hash, w, h);
    // Another copy of the game may write the same entry at the same time: a
    // temporary name of our own and a rename keep readers from half a file.
    // No fsync: a lost entry is only rasterised again.
    static std::atomic<unsigned> serial{0};
    // The process id keeps processes apart, the counter threads of this one.
    const std::string tmp = fmt::format("{}.{}-{}.tmp", name, ::getpid(), serial++);
    std::unique_ptr<std::FILE, FileCloser> f(std::fopen(tmp.c_str(), "wb"));
    if (!f) return false;
    bool ok = std::fwrite(bytes.data(), 1, bytes.size(), f.get()) == bytes.size();
    // Closed by hand before the rename, since buffered bytes may only reach the disk, and fail to,
    // in fclose. release() stops the unique_ptr from closing it again, and `ok` stands last so
    // that the close runs even after a short write.
    ok = std::fclose(f.release()) == 0 && ok;
    ok = ok && std::rename(tmp.c_str(), name.c_str()) == 0;
    if (!ok) std::remove(tmp.c_str());
    if (ok) prune();
    return ok;
}

// Oldest first, until the rest fits: with a budget of 64 and entries of 30, 20 and 25 from oldest
// to newest, 75 in all, only the 30 goes. A single entry larger than the budget is removed too,
// even if just stored.
void DiskCache::prune() const {
    namespace fs = std::filesystem;
    struct Entry {
        fs::file_time_type used;
        std::uintmax_t size;
        fs::path path;
    };
    std::vector<Entry> entries;
    std::uintmax_t total = 0;
    std::error_code ec;
    for (const fs::directory_entry& e : fs::directory_iterator(dir_, ec)) {
        std::error_code entryError;
        if (e.path().extension() != kEntrySuffix || !e.is_regular_file(entryError)) continue;
        const std::uintmax_t size = e.file_size(entryError);
        const fs::file_time_type used = e.last_write_time(entryError);
        if (entryError) continue;  // another copy of the game removed it
        entries.push_back({used, size, e.path()});
        total += size;
    }
    if (total <= budget_) return;
    std::sort(entries.begin(), entries.end(),
              [](const Entry& a, const Entry& b) { return a.used < b.used; });
    for (const Entry& e : entries) {
        if (total <= budget_) break;
        std::error_code removeError;
        fs::remove(e.path, removeError);
        total -= e.size;
    }
}

}  // namespace ff::sdl
