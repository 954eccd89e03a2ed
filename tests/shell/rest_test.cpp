// A scene nobody plays with comes to rest: after some seconds without
// input its ambient motion (swaying plants and cards, swimming fish,
// bubbles) settles, so the picture keeps still and nothing is painted;
// the first touch, or a sound starting, brings the motion back at once.
#include "platform/base/time.h"
#include "platform/sdl/offscreen.h"
#include "shell/shell_test.h"
#include "shell/sound_manager.h"

namespace ff::test {
namespace {

struct Case {
    const char* scene;
    // A hint that is no ambient motion and keeps pointing at rest (the
    // cleaning hand); switched off to see the rest settle. Null: none.
    const char* hint;
};

void PrintTo(const Case& c, std::ostream* out) {
    *out << c.scene;
}

class Rest : public ShellTest, public ::testing::WithParamInterface<Case> {
  protected:
    // Frames rendered in a row, at the end, that painted nothing.
    int stillFrames(sdl::Offscreen& shot, int frames) {
        int still = 0;
        for (int i = 0; i < frames; ++i) {
            h->frames(1);
            shot.render(h->engine());
            still = shot.paintedPixels() == 0 ? still + 1 : 0;
        }
        return still;
    }
};

TEST_P(Rest, ASceneNobodyTouchesKeepsStillAndATouchOrASoundWakesIt) {
    const Case& c = GetParam();
    startIn(c.scene);
    if (c.hint) nodeAt(c.hint)->setActive(false);
    sdl::Offscreen shot{dir.file("cache")};
    constexpr int kWatched = 60;
    EXPECT_LT(stillFrames(shot, kWatched), kWatched) << c.scene << " moves while played with";
    h->seconds(Time::kRestSeconds + Time::kSettleSeconds);
    stillFrames(shot, 1);  // what moved while nothing was drawn
    EXPECT_EQ(stillFrames(shot, kWatched), kWatched) << c.scene << ": something moves at rest";
    // The pointer moves, over none of the buttons.
    h->moveTo({960, 40});
    EXPECT_EQ(stillFrames(shot, 10), 0) << c.scene << " does not wake";

    // At rest again, a sound starts as a timer would start it.
    h->seconds(Time::kRestSeconds + Time::kSettleSeconds);
    stillFrames(shot, 1);
    ASSERT_EQ(stillFrames(shot, 5), 5) << c.scene;
    sound().PlaySound("WinSound");
    EXPECT_EQ(stillFrames(shot, 10), 0) << c.scene << " does not wake for a sound";
}

INSTANTIATE_TEST_SUITE_P(Scenes, Rest,
                         ::testing::Values(Case{"MainScene", nullptr},
                                           Case{"AquariumCleaning", "Canvas/CleaningTutorial"},
                                           Case{"AquariumDecoration", nullptr},
                                           Case{"AquariumDoctor", nullptr}));

}  // namespace
}  // namespace ff::test
