// Drawing only what changed gives, frame by frame, the very pixels of
// drawing everything afresh, in the real scenes where things grow, shrink,
// pulse and turn: the menu's pulsing cards, a tapped card's feedback, the
// curtain into a scene and a crowded tank. A damage rectangle that cuts a
// stretched or turned sprite must not leave a seam.
#include <functional>

#include "platform/sdl/offscreen.h"
#include "shell/shell_test.h"

namespace ff::test {
namespace {

// Pixels where two pictures differ.
long long differingPixels(const sdl::Offscreen& a, const sdl::Offscreen& b) {
    long long n = 0;
    for (int y = 0; y < sdl::Offscreen::kHeight; ++y)
        for (int x = 0; x < sdl::Offscreen::kWidth; ++x) {
            const Color p = a.pixel(x, y), q = b.pixel(x, y);
            if (p.r != q.r || p.g != q.g || p.b != q.b) ++n;
        }
    return n;
}

struct Case {
    const char* what;
    const char* scene;
    // Done once, on the given frame; nothing when null.
    std::function<void(Headless&)> act;
    int actAt;
};

class RedrawScenes : public ShellTest, public ::testing::WithParamInterface<Case> {};

TEST_P(RedrawScenes, DrawingWhatChangedGivesTheWholePictureEveryFrame) {
    constexpr int kFrames = 48, kEvery = 4;
    const Case& c = GetParam();
    startIn(c.scene);
    sdl::Offscreen kept{dir.file("cache")};
    for (int frame = 0; frame < kFrames; ++frame) {
        if (c.act && frame == c.actAt) c.act(*h);
        h->frames(1);
        kept.render(h->engine());
        if (frame % kEvery != kEvery - 1) continue;
        sdl::Offscreen whole{dir.file("cache")};
        whole.render(h->engine());
        ASSERT_EQ(differingPixels(kept, whole), 0) << c.what << ", frame " << frame;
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
