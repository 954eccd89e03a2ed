// Labels to pixels: which font is used, and how words wrap and sit in the
// label's rectangle.
#include <gtest/gtest.h>

#include <filesystem>

#include "platform/base/log.h"
#include "platform/sdl/fonts.h"
#include "platform/sdl/text_layout.h"
#include "support/test_support.h"

namespace ff::sdl {
namespace {

namespace fs = std::filesystem;

// One run in the default colour. The default size 40 is the size lineHeight() asks the fonts for,
// so the tests that count lines need the two to stay equal.
std::vector<TextRun> plain(const std::string& text, float size = 40) {
    return {{text, {Color{}, size}}};
}

class TextLayoutTest : public ::testing::Test {
  protected:
    // A fatal failure in SetUp keeps the test body from running, so a machine without the fonts
    // reports the missing package and not a row of wrong sizes.
    void SetUp() override {
        ASSERT_TRUE(fonts.available()) << "install fonts-quicksand or fonts-dejavu-core";
    }
    struct Box {
        bool drawn = false;
        int x = 0, y = 0;
    };
    // Where the text went (width and height too); the pixels are not needed.
    Box box(const std::vector<TextRun>& runs, int w, int h, TextAlign align = TextAlign::TopLeft) {
        // The caller owns the surface, so its size is copied out before it is freed. With no
        // surface the function returns early, and `width` and `height` keep the values of the
        // previous call.
        TextImage img = renderText(fonts, runs, 1, w, h, align, 1);
        if (!img.surface) return {};
        width = img.surface->w;
        height = img.surface->h;
        SDL_FreeSurface(img.surface);
        return {true, img.x, img.y};
    }
    int lineHeight() { return TTF_FontLineSkip(fonts.get(40, false, false)); }

    Fonts fonts;
    int width = 0, height = 0;
};

TEST_F(TextLayoutTest, WordsWrapAtTheRectangleWidthAndAtLineBreaks) {
    // `lines` is the expected count. An empty line between two breaks takes its full height, so
    // "one\n\ntwo" counts as 3.
    struct Case {
        const char* text;
        int rectWidth;
        int lines;
    } cases[] = {
        {"one two three", 2000, 1}, {"one two three", 10, 3},  // every word on its own line
        {"one\ntwo", 2000, 2},      {"one\n\ntwo", 2000, 3},
        {"one    ", 10, 1},  // trailing spaces make no line
    };
    for (const Case& c : cases) {
        box(plain(c.text), c.rectWidth, 100);
        EXPECT_EQ(height, c.lines * lineHeight()) << c.text << " in " << c.rectWidth;
    }
}

TEST_F(TextLayoutTest, TheBlockSitsInTheRectangleByTheAlignment) {
    const int w = 600, h = 400;
    struct Case {
        TextAlign align;
        int column, row;  // 0 start, 1 middle, 2 end
    } cases[] = {
        {TextAlign::TopLeft, 0, 0},    {TextAlign::Top, 1, 0},    {TextAlign::TopRight, 2, 0},
        {TextAlign::Left, 0, 1},       {TextAlign::Center, 1, 1}, {TextAlign::Right, 2, 1},
        {TextAlign::BottomLeft, 0, 2}, {TextAlign::Bottom, 1, 2}, {TextAlign::BottomRight, 2, 2},
    };
    for (const Case& c : cases) {
        // box() must run before wantX and wantY are worked out, because it sets the `width` and
        // `height` they use. The middle is an integer division: a block 101 wide in 600 starts at
        // (600 - 101) / 2 = 249.
        Box img = box(plain("Hello"), w, h, c.align);
        const int wantX = c.column == 0 ? 0 : c.column == 1 ? (w - width) / 2 : w - width;
        const int wantY = c.row == 0 ? 0 : c.row == 1 ? (h - height) / 2 : h - height;
        EXPECT_EQ(img.x, wantX) << static_cast<int>(c.align);
        EXPECT_EQ(img.y, wantY) << static_cast<int>(c.align);
    }
}

TEST_F(TextLayoutTest, AWordWiderThanTheRectangleShowsWholeAroundItsCentre) {
    Box img = box(plain("Wonderful"), 20, 100, TextAlign::Center);
    EXPECT_GT(width, 20);
    // The offset is negative here, so the word sticks out on both sides: a width of 120 gives (20
    // - 120) / 2 = -50. Breaking or clipping the word would fail the width or height check.
    EXPECT_EQ(img.x, (20 - width) / 2);
    EXPECT_EQ(height, lineHeight());
}

TEST_F(TextLayoutTest, ALineIsAsTallAsItsLargestRun) {
    // The rectangle is wide enough to keep both runs on one line, so the height must be the line
    // skip of size 80 alone, neither a sum nor the first run's.
    box({{"small ", {Color{}, 20}}, {"BIG", {Color{}, 80}}}, 2000, 100);
    EXPECT_EQ(height, TTF_FontLineSkip(fonts.get(80, false, false)));
}

TEST_F(TextLayoutTest, NothingToDrawGivesNoPicture) {
    EXPECT_FALSE(box({}, 100, 100).drawn);
    EXPECT_FALSE(box(plain(""), 100, 100).drawn);
    // The log is shared, so it is emptied before the fontless Fonts is made; the count of one then
    // belongs to that object alone.
    Log::clear();
    Fonts none({"/nonexistent"});
    EXPECT_FALSE(none.available());
    // This must be fatal, since the checks below read element 0.
    ASSERT_EQ(Log::lines().size(), 1u) << "no font is said once, clearly";
    EXPECT_EQ(Log::lines()[0].level, Log::Level::Warning);
    EXPECT_NE(Log::lines()[0].text.find("No font found"), std::string::npos);
    EXPECT_NE(Log::lines()[0].text.find("/nonexistent"), std::string::npos);
    EXPECT_EQ(renderText(none, plain("Hi"), 1, 100, 100, TextAlign::Center, 1).surface, nullptr);
}

TEST(Fonts, QuicksandFirstThenDejaVu) {
    // Whatever regular font the machine offers is copied under every name below. The files
    // therefore have the same contents, and the test judges only which path is picked.
    const std::string quicksand = Fonts().file(false);
    ASSERT_FALSE(quicksand.empty());
    test::TempDir dir;
    // copy_file makes no folders, so they are created first. It also throws when the target
    // exists, so each name can be put only once.
    auto put = [&](const std::string& relative) {
        fs::create_directories(fs::path(dir.file(relative)).parent_path());
        fs::copy_file(quicksand, dir.file(relative));
    };
    put("fonts/truetype/dejavu/DejaVuSans.ttf");
    Fonts onlyDejaVu({dir.path()});
    EXPECT_EQ(onlyDejaVu.file(false), dir.file("fonts/truetype/dejavu/DejaVuSans.ttf"));
    EXPECT_EQ(onlyDejaVu.file(true), onlyDejaVu.file(false))
        << "no bold file: the regular one, made bold";
    EXPECT_NE(onlyDejaVu.get(30, true, false), nullptr);

    put("fonts/truetype/quicksand/Quicksand-Medium.ttf");
    put("fonts/truetype/quicksand/Quicksand-Bold.ttf");
    // A new Fonts is made once the Quicksand files are there. The DejaVu file is still in the
    // folder, which is what makes this a test of preference and not just of finding a file.
    Fonts both({dir.path()});
    EXPECT_EQ(both.file(false), dir.file("fonts/truetype/quicksand/Quicksand-Medium.ttf"));
    EXPECT_EQ(both.file(true), dir.file("fonts/truetype/quicksand/Quicksand-Bold.ttf"));
}

}  // namespace
}  // namespace ff::sdl
