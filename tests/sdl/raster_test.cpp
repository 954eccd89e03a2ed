// SVG sprites to pixels: the shape read from the file, the disk cache, and
// the textures at the sizes they are drawn.
#include <gtest/gtest.h>

#include <sys/resource.h>
#include <unistd.h>

#include <array>
#include <chrono>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <set>
#include <utility>

#include <fmt/format.h>

#include "platform/base/log.h"
#include "platform/headless/headless.h"
#include "platform/sdl/disk_cache.h"
#include "platform/sdl/rasterizer.h"
#include "platform/sdl/sprite_textures.h"
#include "platform/storage/storage.h"
#include "support/test_support.h"

namespace ff::sdl {
namespace {

// The stream is a temporary, so the text is flushed and the file closed by the end of the
// statement; callers can read the path straight away. Existing content is replaced, which the
// edited and damaged file cases below rely on.
void writeFile(const std::string& path, const std::string& text) {
    std::ofstream(path) << text;
}

// The picture is twice as wide as high, blue at its left edge and yellow at its right; the sizes
// and colours wanted below rest on that.
const std::string kHalves = test::assetRoots("sdl/fixtures").front() + "/art/halves.svg";

// The aspect is width over height. A size in percent says nothing about the shape, so the viewBox
// decides: 300 by 100 gives 3. The commented-out tag would give 9 if it were read, and
// stroke-width must not pass for width. With neither size nor viewBox the answer is 1.
TEST(SvgAspect, ComesFromTheSizeOrTheViewBox) {
    struct Case {
        const char* svg;
        float aspect;
    } cases[] = {
        {R"(<svg width="200" height="100">)", 2},
        {R"(<svg xmlns="http://www.w3.org/2000/svg" width='30px' height='60px'>)", 0.5f},
        {R"(<svg width="100%" height="100%" viewBox="0 0 300 100">)", 3},
        {R"(<svg viewBox="0,0,50,200">)", 0.25f},
        {R"(<?xml version="1.0"?><!-- <svg width="9" height="1"> --> <svg viewBox="0 0 10 10">)",
         1},
        {R"(<svg stroke-width="4" viewBox="0 0 40 20">)", 2},
        {R"(<svg>)", 1},
        {"not an svg", 1},
    };
    for (const Case& c : cases) EXPECT_FLOAT_EQ(svgAspect(c.svg), c.aspect) << c.svg;
}

TEST(RasterStep, CoversTheSizeWithinAQuarterAndStepsAreShared) {
    int previous = 0;
    // The stride gives fractional sizes, so rounding down would show. The last size is about 2994,
    // and the cap kMaxRasterSide has to lie above it or the first check fails.
    for (float px = 1; px < 3000; px += 7.3f) {
        int step = rasterStep(px);
        EXPECT_GE(step, px);
        // The slack of 4 leaves room for rounding at small sizes: for 100 pixels a step may be
        // anything from 100 to 129.
        EXPECT_LE(step, px * 1.25f + 4) << px;
        // Steps may repeat but must not fall as the size grows, or a larger drawing could get a
        // smaller raster.
        EXPECT_GE(step, previous);
        previous = step;
    }
    EXPECT_EQ(rasterStep(101), rasterStep(105)) << "close sizes share one raster";
    EXPECT_EQ(rasterStep(100000), kMaxRasterSide);
}

// The asked size is a minimum for both sides. With a 2:1 picture, 400x100 needs 400 across and so
// becomes 400x200, while 100x400 needs 400 down and so becomes 800x400.
TEST(Rasterizer, TheRasterCoversTheAskedSizeKeepingTheShape) {
    struct Case {
        int w, h, wantW, wantH;
    } cases[] = {
        {200, 100, 200, 100},
        {400, 100, 400, 200},  // stretched wide: tall enough too
        {100, 400, 800, 400},
    };
    for (const Case& c : cases) {
        SDL_Surface* s = Rasterizer::rasterise(kHalves, c.w, c.h, DiskCache(""));
        ASSERT_NE(s, nullptr);
        EXPECT_EQ(s->w, c.wantW) << c.w << "x" << c.h;
        EXPECT_EQ(s->h, c.wantH) << c.w << "x" << c.h;
        // The surface returned by rasterise belongs to the caller.
        SDL_FreeSurface(s);
    }
    EXPECT_EQ(Rasterizer::rasterise("no/such/file.svg", 10, 10, DiskCache("")), nullptr);
}

// The loader's error text is kept per thread; the workers hand it back as
// they end, so the sanitizers find nothing left.
TEST(Rasterizer, APictureThatDoesNotRasteriseLeavesNothingBehindOnTheWorkers) {
    test::TempDir dir;
    const std::string cut = dir.file("cut.svg");
    // The tag is not even closed, so there is a file to read but no picture in it.
    writeFile(cut, "<svg");
    std::vector<Rasterizer::Result> results;
    {
        // The inner block ends the workers before the checks, while the results declared outside
        // it live on. Four requests on two workers make the threads go through the failure more
        // than once.
        Rasterizer workers(DiskCache(""), 2);
        for (std::uint64_t ticket = 1; ticket <= 4; ++ticket) workers.request(cut, 20, 20, ticket);
        workers.waitIdle();
        workers.takeFinished(results);
    }
    // A failure is also handed back as a result, with a null surface; a caller counting its
    // tickets gets as many answers as it made requests.
    ASSERT_EQ(results.size(), 4u);
    for (const Rasterizer::Result& r : results) EXPECT_EQ(r.surface, nullptr);
}

// Under an address-space limit (ulimit -v) the workers' stacks may not fit:
// pictures are then drawn on the calling thread instead of the game ending.
TEST(Rasterizer, WorkersThatCannotStartLeaveTheCallerToDrawThePictures) {
#if defined(__SANITIZE_ADDRESS__)
    GTEST_SKIP() << "the sanitizers' own mappings do not run under an address-space limit";
#else
    // This runs in the child process of the death test, so the lowered limit, which cannot be
    // raised again without privileges, does not touch the other tests.
    auto limitedRun = [] {
        // The first number in statm is the whole address space of the process, counted in pages.
        std::ifstream statm("/proc/self/statm");
        std::size_t pages = 0;
        statm >> pages;
        // Room for a few pictures, not for a thread's stack.
        rlimit limit{};
        // The limit is what is mapped now plus 4 MiB, less than the 8 MiB a thread's stack
        // commonly takes on Linux. A fixed number would not do, as the size of the test binary
        // varies.
        limit.rlim_cur = limit.rlim_max = pages * ::getpagesize() + (4u << 20);
        ::setrlimit(RLIMIT_AS, &limit);
        Rasterizer workers(DiskCache(""), 4);
        workers.request(kHalves, 20, 10, 1);
        workers.waitIdle();
        std::vector<Rasterizer::Result> results;
        workers.takeFinished(results);
        const bool drawn = results.size() == 1 && results[0].surface;
        // Leaves at once without running destructors or exit handlers, which might need memory the
        // limit refuses. The exit code carries the outcome to the parent: 0 for one result with
        // pixels, 1 otherwise.
        std::_Exit(drawn ? 0 : 1);
    };
    EXPECT_EXIT(limitedRun(), ::testing::ExitedWithCode(0), "");
#endif
}

TEST(DiskCache, KeepsRastersByContentAndSize) {
    test::TempDir dir;
    DiskCache cache(dir.file("cache"));
    const std::string svg = dir.file("a.svg");
    writeFile(
        svg,
        R"(<svg xmlns="http://www.w3.org/2000/svg" width="10" height="10"><rect width="10" height="10" fill="#f00"/></svg>)");
    // Rasterising also stores the result in the cache, as the load below finds it without a call
    // to store.
    SDL_Surface* made = Rasterizer::rasterise(svg, 40, 40, cache);
    ASSERT_NE(made, nullptr);
    // The key is a hash of the file's bytes and not of its path, which is why the edit below,
    // under the same name, cannot meet the old entry.
    const std::uint64_t hash = contentHash(*readFile(svg));
    SDL_Surface* kept = cache.load(hash, 40, 40);
    ASSERT_NE(kept, nullptr);
    EXPECT_EQ(kept->w, 40);
    EXPECT_EQ(static_cast<Uint32*>(kept->pixels)[0], static_cast<Uint32*>(made->pixels)[0]);
    EXPECT_EQ(cache.load(hash, 41, 40), nullptr) << "another size is another entry";

    // An edited file is rasterised anew, not taken from the cache.
    writeFile(
        svg,
        R"(<svg xmlns="http://www.w3.org/2000/svg" width="10" height="10"><rect width="10" height="10" fill="#00f"/></svg>)");
    // Were the old entry found, the first pixel would be red instead of blue.
    SDL_Surface* edited = Rasterizer::rasterise(svg, 40, 40, cache);
    Uint8 r, g, b;
    SDL_GetRGB(static_cast<Uint32*>(edited->pixels)[0], edited->format, &r, &g, &b);
    EXPECT_EQ(b, 255);
    EXPECT_EQ(r, 0);
    for (SDL_Surface* s : {made, kept, edited}) SDL_FreeSurface(s);
}

TEST(DiskCache, ADamagedEntryIsAMiss) {
    test::TempDir dir;
    DiskCache cache(dir.path());
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, 8, 8, 32, SDL_PIXELFORMAT_ARGB8888);
    ASSERT_TRUE(cache.store(7, 8, 8, s));
    SDL_FreeSurface(s);
    // An entry's file name is the hash as sixteen hex digits, then the size. The test needs the
    // exact name to damage the entry in place.
    const std::string file = dir.file("0000000000000007-8x8.raster");
    const std::string whole = readFile(file).value();
    // Each case replaces the whole file, so the damages do not add up. The explicit length 12 on
    // the made-up headers keeps their zero bytes, at which a plain C string would end. The
    // other-size case puts a changed header before the real stored pixels, so the header no longer
    // agrees with the size asked for.
    struct Case {
        const char* what;
        std::string bytes;
    } cases[] = {
        {"cut short", whole.substr(0, whole.size() - 3)},
        {"not ours", "PNG and more bytes than a header"},
        {"a huge size in the header", std::string("FFR2\xff\xff\xff\x7f\xff\xff\xff\x7f", 12)},
        {"pixels of another size", std::string("FFR2\x04\0\0\0\x04\0\0\0", 12) + whole.substr(12)},
        {"empty", ""},
    };
    for (const Case& c : cases) {
        writeFile(file, c.bytes);
        EXPECT_EQ(cache.load(7, 8, 8), nullptr) << c.what;
    }
}

// A flat 256 x 256 picture, as much of the game's art is.
SDL_Surface* flatSurface(Uint32 argb) {
    // The caller frees the surface.
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, 256, 256, 32, SDL_PIXELFORMAT_ARGB8888);
    SDL_FillRect(s, nullptr, argb);
    return s;
}

TEST(DiskCache, EntriesAreCompressed) {
    test::TempDir dir;
    DiskCache cache(dir.path());
    SDL_Surface* s = flatSurface(0xff3080c0);
    ASSERT_TRUE(cache.store(1, 256, 256, s));
    SDL_FreeSurface(s);
    // The raw pixels take 262144 bytes, so the entry has to stay below 13107, a twentieth. Only a
    // flat picture can be held to so strict a bound.
    EXPECT_LT(readFile(dir.file("0000000000000001-256x256.raster"))->size(), 256u * 256 * 4 / 20);
    SDL_Surface* back = cache.load(1, 256, 256);
    ASSERT_NE(back, nullptr);
    // The last pixel is compared because it shows that unpacking reached the end of the picture.
    EXPECT_EQ(static_cast<Uint32*>(back->pixels)[256 * 256 - 1], 0xff3080c0u);
    SDL_FreeSurface(back);
}

TEST(DiskCache, StaysUnderItsBudgetDroppingTheEntriesUsedLongestAgo) {
    test::TempDir dir;
    SDL_Surface* s = flatSurface(0xff102030);
    // Stored through a separate cache object just to learn the size of one entry. The file stays
    // in the directory and counts towards the budget of the cache made next.
    ASSERT_TRUE(DiskCache(dir.path()).store(0, 256, 256, s));
    const auto entrySize = std::filesystem::file_size(dir.file("0000000000000000-256x256.raster"));
    // Room for three entries.
    DiskCache cache(dir.path(), 3 * entrySize + entrySize / 2);
    auto name = [&](int i) { return dir.file(fmt::format("{:016x}-256x256.raster", i)); };
    ASSERT_TRUE(cache.store(1, 256, 256, s));
    ASSERT_TRUE(cache.store(2, 256, 256, s));
    // Entry 0 the oldest, then 1, then 2; then 0 is used again.
    const auto now = std::filesystem::file_time_type::clock::now();
    // The times are set by hand to 3, 2 and 1 hours ago, since files written moments apart might
    // carry equal times. This has to follow the stores, which write the files anew.
    for (int i = 0; i < 3; ++i)
        std::filesystem::last_write_time(name(i), now - std::chrono::hours(3 - i));
    // Loading has to renew the entry's time. That makes entry 1 the oldest, so storing entry 3
    // drops 1 and not 0.
    SDL_FreeSurface(cache.load(0, 256, 256));
    ASSERT_TRUE(cache.store(3, 256, 256, s));
    SDL_FreeSurface(s);
    for (auto [i, kept] : {std::pair{0, true}, {1, false}, {2, true}, {3, true}})
        EXPECT_EQ(std::filesystem::exists(name(i)), kept) << "entry " << i;
}

// Gives each test its own game, software renderer and rasterizer. Members are built in the order
// written, so the directory comes before the game and the target before the renderer that draws on
// it.
class SpriteTexturesTest : public ::testing::Test {
  protected:
    test::TempDir dir;
    Headless game{dir.path(), 1, test::assetRoots("sdl/fixtures")};
    SDL_Surface* target = SDL_CreateRGBSurfaceWithFormat(0, 64, 64, 32, SDL_PIXELFORMAT_ARGB8888);
    SDL_Renderer* renderer = SDL_CreateSoftwareRenderer(target);
    Rasterizer rasterizer{DiskCache("")};
    // Runs after the test body, whose local SpriteTextures is gone by then, so its textures are
    // released while the renderer still exists. The renderer in turn goes before the surface it
    // draws on.
    void TearDown() override {
        SDL_DestroyRenderer(renderer);
        SDL_FreeSurface(target);
    }
    static int widthOf(SDL_Texture* t) {
        int w = 0;
        SDL_QueryTexture(t, nullptr, nullptr, &w, nullptr);
        return w;
    }
};

TEST_F(SpriteTexturesTest, ASizeIsMadeOnceAndTheNearestShowsWhileAnotherIsMade) {
    SpriteTextures sprites(renderer, rasterizer);
    EXPECT_EQ(sprites.get("halves", 200, 100).texture, nullptr)
        << "the first request has nothing yet";
    EXPECT_TRUE(sprites.pending());
    // A get only asks for a raster; after this update the next get finds it as a texture.
    sprites.update(true);
    SDL_Texture* small = sprites.get("halves", 200, 100).texture;
    ASSERT_NE(small, nullptr);
    EXPECT_GE(widthOf(small), 200);

    EXPECT_EQ(sprites.get("halves", 800, 400).texture, small) << "the old size stands in";
    sprites.update(true);
    SDL_Texture* large = sprites.get("halves", 800, 400).texture;
    EXPECT_NE(large, small);
    EXPECT_GE(widthOf(large), 800);
    EXPECT_EQ(sprites.get("halves", 799, 399.5f).texture, large)
        << "a near size is the same raster";
    EXPECT_FALSE(sprites.pending());
}

TEST_F(SpriteTexturesTest, OnlySoManyRastersAreMadeAtOnceAndTheRestFollow) {
    SpriteTextures sprites(renderer, rasterizer);
    // Sizes a third apart, each its own step.
    constexpr int kSizes = 2 * SpriteTextures::kMaxPending + 2;
    auto width = [](int i) { return 16 * std::pow(1.35f, static_cast<float>(i)); };
    std::set<std::pair<int, int>> steps;
    // Makes sure the widths (16, 21.6, 29.2 and so on) fall on different steps. Two sizes sharing
    // a raster would lower the count and spoil the comparisons below.
    for (int i = 0; i < kSizes; ++i) steps.insert({rasterStep(width(i)), rasterStep(width(i) / 2)});
    ASSERT_EQ(steps.size(), static_cast<std::size_t>(kSizes));
    auto askForAll = [&] {
        for (int i = 0; i < kSizes; ++i) sprites.get("halves", width(i), width(i) / 2);
    };
    askForAll();
    // The count includes rasters asked for but not yet made, as no update has run so far. Requests
    // beyond the limit are turned away and have to be asked again.
    EXPECT_EQ(sprites.rasterCount(), static_cast<std::size_t>(SpriteTextures::kMaxPending));
    // The first two rounds each make a batch and ask for the next, and the third makes the last
    // two.
    for (int frame = 0; frame < 3; ++frame) {
        sprites.update(true);
        askForAll();
    }
    EXPECT_EQ(sprites.rasterCount(), steps.size()) << "every size comes, a few at a time";
}

// A sprite that grows into place as a scene starts leaves its passed sizes
// behind within a few frames; a picture not drawn at all keeps its raster
// for seconds, and so does a size passed later (a pulse comes back to it).
TEST_F(SpriteTexturesTest, SizesASpritePassedAtASceneStartGoWhileItIsDrawnFromAnother) {
    SpriteTextures sprites(renderer, rasterizer);
    sprites.get("halves", 400, 200);  // drawn elsewhere, then hidden
    // Grows through 100, 140, 180 and 220, one frame at each size.
    for (float w = 100; w <= 220; w += 40) {
        sprites.get("disc", w, w);
        sprites.update(true);
    }
    const std::size_t grown = sprites.rasterCount();
    ASSERT_GE(grown, 4u) << "the first size and the steps on the way";
    for (int i = 0; i < 4; ++i) {
        sprites.get("disc", 220, 220);
        sprites.update(true);
    }
    EXPECT_EQ(sprites.rasterCount(), 2u) << "the size drawn now, and the hidden picture's";
    EXPECT_NE(sprites.get("halves", 400, 200).texture, nullptr);

    // Takes the sprite well past the scene's start, after which a size passed on the way is kept
    // longer.
    for (int i = 0; i < 120; ++i) {
        sprites.get("disc", 220, 220);
        sprites.update(true);
    }
    // One frame at a larger size, then back: the three rasters counted below are this one, the 220
    // one and the hidden picture's.
    sprites.get("disc", 300, 300);
    sprites.update(true);
    for (int i = 0; i < 4; ++i) {
        sprites.get("disc", 220, 220);
        sprites.update(true);
    }
    EXPECT_EQ(sprites.rasterCount(), 3u) << "a size passed later stays";
}

TEST_F(SpriteTexturesTest, ASteadySizeGetsItsExactRasterMirroredWhenDrawnMirrored) {
    SpriteTextures sprites(renderer, rasterizer);
    sprites.get("halves", 100, 50, true);
    sprites.update(true);
    SpriteTextures::Sprite first = sprites.get("halves", 100, 50, true);
    ASSERT_NE(first.texture, nullptr);
    EXPECT_TRUE(first.mirrored) << "a sprite just come into sight gets its exact raster at once";
    EXPECT_EQ(widthOf(first.texture), 100);

    // The size changes from 100 to 150.4, so the sprite counts as moving and the exact raster has
    // to wait until the size has held still.
    sprites.get("halves", 150.4f, 75, true);
    sprites.update(true);
    SpriteTextures::Sprite moving = sprites.get("halves", 150.4f, 75, true);
    ASSERT_NE(moving.texture, nullptr);
    EXPECT_FALSE(moving.mirrored) << "a size just reached is drawn from the stepped raster";
    EXPECT_EQ(widthOf(moving.texture), rasterStep(150.4f));

    // Asking for the same size frame after frame is what marks it as steady; the update after the
    // loop lets the exact raster requested by then be finished.
    for (int i = 0; i < SpriteTextures::kSteadyFrames; ++i) {
        sprites.update(true);
        sprites.get("halves", 150.4f, 75, true);
    }
    sprites.update(true);
    SpriteTextures::Sprite steady = sprites.get("halves", 150.4f, 75, true);
    ASSERT_TRUE(steady.mirrored);
    int w = 0, h = 0;
    SDL_QueryTexture(steady.texture, nullptr, nullptr, &w, &h);
    // The exact raster has whole pixels: 150.4 rounds to 150, where the stepped one could be
    // wider.
    EXPECT_EQ(w, 150);
    EXPECT_EQ(h, 75);
    // Its left edge is the picture's right half (yellow).
    const SDL_Rect corner{0, 0, 8, 8};
    SDL_RenderCopy(renderer, steady.texture, &corner, &corner);
    // The software renderer may queue its copies; presenting carries them out, so the target's
    // pixels can be read.
    SDL_RenderPresent(renderer);
    Uint8 r, g, b;
    // Reads the pixel at row 4, column 4, the middle of the copied corner. The pitch is in bytes,
    // hence the division by the 4 bytes of a pixel.
    SDL_GetRGB(static_cast<Uint32*>(target->pixels)[4 * target->pitch / 4 + 4], target->format, &r,
               &g, &b);
    EXPECT_EQ((std::array<int, 3>{r, g, b}), (std::array<int, 3>{255, 255, 0}));
    EXPECT_EQ(sprites.get("halves", 150.4f, 75, false).mirrored, false)
        << "an unmirrored drawing never gets the mirrored pixels";
}

// A big raster read back from the disk cache goes straight into its texture:
// the same picture, mirrored where asked, as the one made from the file.
TEST_F(SpriteTexturesTest, ABigRasterFromTheDiskCacheShowsWhatTheFileDoes) {
    test::TempDir cacheDir;
    Rasterizer cached{DiskCache(cacheDir.path())};
    // The left edge's colour and the texture's width, drawn at 1500 x 750.
    auto leftEdge = [&](bool mirrored) {
        // Made anew on each call, so no texture carries over and the disk cache is the one thing
        // two calls share.
        SpriteTextures sprites(renderer, cached);
        sprites.get("halves", 1500, 750, mirrored);
        sprites.update(true);
        // An entry that turns out unusable leads to a second request, which needs another update.
        if (sprites.pending()) sprites.update(true);  // asked again
        SpriteTextures::Sprite s = sprites.get("halves", 1500, 750, mirrored);
        EXPECT_NE(s.texture, nullptr);
        // Four zeros match neither expected result, so the caller's check fails too, without a
        // null texture being drawn.
        if (!s.texture) return std::array<int, 4>{};
        const SDL_Rect corner{0, 0, 8, 8};
        SDL_RenderCopy(renderer, s.texture, &corner, &corner);
        SDL_RenderPresent(renderer);
        Uint8 r, g, b;
        SDL_GetRGB(static_cast<Uint32*>(target->pixels)[4 * target->pitch / 4 + 4], target->format,
                   &r, &g, &b);
        return std::array<int, 4>{r, g, b, widthOf(s.texture)};
    };
    const std::array<int, 4> blue{0, 0, 255, 1500}, yellow{255, 255, 0, 1500};
    for (bool mirrored : {false, true}) {
        EXPECT_EQ(leftEdge(mirrored), mirrored ? yellow : blue) << "made, mirrored " << mirrored;
        EXPECT_EQ(leftEdge(mirrored), mirrored ? yellow : blue)
            << "read back, mirrored " << mirrored;
    }
    // A damaged entry is made again from the file.
    for (const auto& e : std::filesystem::directory_iterator(cacheDir.path())) {
        // Opened for reading as well as writing, since opening for output alone would empty the
        // file. Eight bytes in the middle are overwritten, so the length and the beginning still
        // look right and the damage lies in the pixel data.
        std::fstream f(e.path(), std::ios::in | std::ios::out | std::ios::binary);
        f.seekp(static_cast<std::streamoff>(std::filesystem::file_size(e.path()) / 2));
        f.write("\xde\xad\xbe\xef\xde\xad\xbe\xef", 8);
    }
    EXPECT_EQ(leftEdge(false), blue) << "damaged";
}

TEST_F(SpriteTexturesTest, AMissingSpriteIsReportedOnceAndDrawsNothing) {
    SpriteTextures sprites(renderer, rasterizer);
    // Drops what loading the fixture may have logged, as the whole log is compared below.
    Log::clear();
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(sprites.get("no/such/sprite", 10, 10).texture, nullptr);
        sprites.update(true);
    }
    EXPECT_EQ(Log::texts(), std::vector<std::string>{
                                "art/no/such/sprite.svg: missing; drawing nothing in its place"});
    // With a width of 0 there is nothing to rasterise, so no request may be left waiting
    // afterwards.
    EXPECT_EQ(sprites.get("halves", 0, 10).texture, nullptr)
        << "a flattened image asks for nothing";
    EXPECT_FALSE(sprites.pending());
}

}  // namespace
}  // namespace ff::sdl
