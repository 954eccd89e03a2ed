// Drawing only what changed gives, frame by frame, the pixels of drawing
// everything afresh (to a level of rounding), in the real scenes where things grow, shrink,
// pulse and turn: the menu's pulsing cards, a tapped card's feedback, the
// curtain into a scene and a crowded tank. A damage rectangle that cuts a
// stretched or turned sprite must not leave a seam, and the layers that
// keep still content above motion must look like that content drawn.
// Painting a frame in two bands of rows at once gives exactly the pixels
// of painting it on one thread.
#include <functional>

#include "shell/shell_test.h"
#include "support/pictures.h"

namespace ff::test {
namespace {

struct Case {
    const char* what;
    const char* scene;
    // Done once, on the given frame; nothing when null.
    std::function<void(Headless&)> act;
    int actAt;
};

void PrintTo(const Case& c, std::ostream* out) {
    *out << c.what;
}

class RedrawScenes : public ShellTest, public ::testing::WithParamInterface<Case> {};

TEST_P(RedrawScenes, DrawingWhatChangedGivesTheWholePictureEveryFrame) {
    constexpr int kFrames = 48, kEvery = 4;
    const Case& c = GetParam();
    startIn(c.scene);
    sdl::Offscreen kept{dir.file("cache")};
    bool layered = false;
    for (int frame = 0; frame < kFrames; ++frame) {
        if (c.act && frame == c.actAt) c.act(*h);
        h->frames(1);
        kept.render(h->engine());
        layered = layered || kept.stillLayers() > 0;
        if (frame % kEvery != kEvery - 1) continue;
        sdl::Offscreen whole{dir.file("cache")};
        whole.render(h->engine());
        ASSERT_EQ(differingPixels(kept, whole), 0) << c.what << ", frame " << frame;
    }
    // Each of them has still content above motion, which must be layered.
    EXPECT_TRUE(layered) << c.what << ": no layer was made";
}

TEST_P(RedrawScenes, PaintingInTwoBandsGivesThePixelsOfOneThreadEveryFrame) {
    constexpr int kFrames = 40;
    const Case& c = GetParam();
    startIn(c.scene);
    sdl::Offscreen one{dir.file("cache")}, two{dir.file("cache")};
    one.setThreads(1);
    two.alwaysTwoBands(true);
    for (int frame = 0; frame < kFrames; ++frame) {
        if (c.act && frame == c.actAt) c.act(*h);
        h->frames(1);
        one.render(h->engine());
        two.render(h->engine());
        ASSERT_EQ(differingPixels(one, two, 0), 0) << c.what << ", frame " << frame;
    }
}

INSTANTIATE_TEST_SUITE_P(
    Scenes, RedrawScenes,
    ::testing::Values(Case{"the menu's pulsing cards", "MainScene", nullptr, 0},
                      Case{"a card tapped, then the curtain", "MainScene",
                           [](Headless& h) { h.tap("Canvas/Modes/ModeCleaning"); }, 8},
                      Case{"the tank", "AquariumDecoration", nullptr, 0},
                      Case{"the doctor's waiting room", "AquariumDoctor", nullptr, 0}));

}  // namespace
}  // namespace ff::test
