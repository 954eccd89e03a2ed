// The small utilities and the animation hooks, on a scene of their own.
#include <ostream>

#include "cleaning/anim_events.h"
#include "platform/audio/headless_audio.h"
#include "platform/effects/trail.h"
#include "platform/ui/canvas.h"
#include "platform/ui/label.h"
#include "shell/dynamic_content_size.h"
#include "shell/fps_counter.h"
#include "shell/particle_scaler.h"
#include "shell/shell_test.h"
#include "shell/string_logging_extensions.h"

namespace ff::test {
namespace {

namespace sle = StringLoggingExtensions;

// Each helper wraps its text in one pair of tags. The colour can be a named one or any string, and
// an empty text still gets its tags.
TEST(LogDecorators, FillTheirFormats) {
    EXPECT_EQ(sle::Colored("fish", Colors::red), "<color=red>fish</color>");
    EXPECT_EQ(sle::Colored("fish", Colors::aqua), "<color=aqua>fish</color>");
    EXPECT_EQ(sle::Colored("fish", Colors::yellow), "<color=yellow>fish</color>");
    EXPECT_EQ(sle::Colored("fish", Colors::lightblue), "<color=lightblue>fish</color>");
    EXPECT_EQ(sle::Colored("fish", "#ff8800"), "<color=#ff8800>fish</color>");
    EXPECT_EQ(sle::Sized("fish", 24), "<size=24>fish</size>");
    EXPECT_EQ(sle::Bold(""), "<b></b>");
    EXPECT_EQ(sle::Italics("fish"), "<i>fish</i>");
}

// 59.996 becomes 60.00, so the value is rounded and not cut off, and 7.5 is filled up to two
// places.
TEST(FrameRate, TextHasTwoDecimals) {
    EXPECT_EQ(FPS_Counter::text(59.996f), "60.00 FPS");
    EXPECT_EQ(FPS_Counter::text(7.5f), "7.50 FPS");
}

// Both limits belong to the better colour: 25 is still green and 15 still yellow, while 24.99 and
// 14.99 fall to the next one.
TEST(FrameRate, ColourThresholds) {
    // Taken well inside each range, as samples to compare the values at the limits with.
    const Color green = FPS_Counter::color(60), yellow = FPS_Counter::color(20),
                red = FPS_Counter::color(5);
    EXPECT_NE(green, yellow);
    EXPECT_NE(yellow, red);
    EXPECT_EQ(FPS_Counter::color(25), green);
    EXPECT_EQ(FPS_Counter::color(24.99f), yellow);
    EXPECT_EQ(FPS_Counter::color(15), yellow);
    EXPECT_EQ(FPS_Counter::color(14.99f), red);
    EXPECT_EQ(red, (Color{1, 0, 0, 1}));
    EXPECT_EQ(green, (Color{0, 1, 0, 1}));
}

// Loads the splash first, because the sound manager it creates lives on in the small test scene
// that follows.
class Utilities : public ShellTest {
  protected:
    void SetUp() override {
        ShellTest::SetUp();
        engine("shell/fixtures");
        ASSERT_TRUE(h->load("Splash"));  // for the sound manager
        h->frames(1);
        ASSERT_TRUE(h->load("Utilities"));
        h->frames(1);
        h->engine().headlessAudio().clearRecords();  // the splash's own opening sound
    }
};

// After 0.4 seconds the label is still empty. At 0.55 seconds the first half second is over and
// the text and colour are set together.
TEST_F(Utilities, FrameRateLabelRefreshesEveryHalfSecond) {
    Label& label = *nodeAt("Canvas/Fps")->get<Label>();
    h->seconds(0.4f);
    EXPECT_EQ(label.text, "");
    h->seconds(0.15f);
    EXPECT_EQ(label.text, "60.00 FPS");
    EXPECT_EQ(label.color, FPS_Counter::color(60));
}

// One panel of the test scene. The layout may change its size along the axis, while otherSize must
// stay as it is.
struct LayoutCase {
    const char* panel;
    int axis;  // 1: vertical, 0: horizontal
    float sizeBefore, otherSize;
};
std::ostream& operator<<(std::ostream& out, const LayoutCase& c) {
    return out << c.panel;
}

class ContentLayout : public Utilities, public ::testing::WithParamInterface<LayoutCase> {};

// Runs the same checks on a vertical and a horizontal panel by indexing with the axis; 1 - axis is
// then the other direction.
TEST_P(ContentLayout, SizesThePanelToItsChildrenAndLinesThemUp) {
    const LayoutCase& c = GetParam();
    Node& panel = *nodeAt(std::string("Canvas/") + c.panel);
    panel.get<DynamicContentSize>()->SetSizeAndChildern();
    // The call only schedules the layout. Code that needs the new size has to wait a frame.
    EXPECT_FLOAT_EQ(panel.rectSize()[c.axis], c.sizeBefore) << "not before the end of the frame";
    h->frames(1);

    // The children are 100 long and their centres 110 apart, so the gaps are 10. Three children
    // and two gaps make 320, and the other 20 is a margin of 10 at each end.
    EXPECT_FLOAT_EQ(panel.rectSize()[c.axis], 340);
    EXPECT_FLOAT_EQ(panel.rectSize()[1 - c.axis], c.otherSize);
    // Half of 340 less the margin of 10 and half a child, 50, gives 110. The first child is on the
    // positive side on both axes: at the top of the list, and at the right of the row.
    const float expected[] = {110, 0, -110};
    for (std::size_t i = 0; i < 3; ++i) {
        Node& child = *panel.child(i);
        EXPECT_FLOAT_EQ(child.localPosition()[c.axis], expected[i]) << i;
        EXPECT_FLOAT_EQ(child.localPosition()[1 - c.axis], 0) << i;
        EXPECT_FLOAT_EQ(child.rectSize()[c.axis], 100) << i;
        // Across the axis each child fills the whole panel.
        EXPECT_FLOAT_EQ(child.rectSize()[1 - c.axis], c.otherSize) << i;
        EXPECT_EQ(child.localScale(), Vec3(1, 1, 1)) << i;
    }
}

// The panel's name is also its node's name below "Canvas", and gtest uses it to name the test.
INSTANTIATE_TEST_SUITE_P(Axes, ContentLayout,
                         ::testing::Values(LayoutCase{"List", 1, 500, 400},
                                           LayoutCase{"Row", 0, 600, 120}),
                         [](const auto& info) { return std::string(info.param.panel); });

// With no children there is nothing to measure, and the panel keeps its 200 by 200 instead of
// shrinking to nothing.
TEST_F(Utilities, LayoutOfAnEmptyPanelChangesNothing) {
    Node& panel = *nodeAt("Canvas/Empty");
    panel.get<DynamicContentSize>()->SetSizeAndChildern();
    h->frames(1);
    EXPECT_EQ(panel.rectSize(), Vec2(200, 200));
}

// One call on the scaler reaches the trail on its own node and the one on its child, whether or
// not that child is active.
TEST_F(Utilities, TrailsBelowAScalerAreRescaled) {
    Node& effect = *nodeAt("Canvas/Effect");
    EXPECT_FLOAT_EQ(effect.get<ParticleScaler>()->prevScale, 3);
    effect.get<ParticleScaler>()->ScaleTrailRenderers(2);
    Trail& own = *effect.get<Trail>();
    Trail& spark = *effect.child("Spark")->get<Trail>();
    EXPECT_FLOAT_EQ(own.startWidth, 1.0f);
    EXPECT_FLOAT_EQ(own.endWidth, 0.2f);
    EXPECT_FLOAT_EQ(spark.startWidth, 0.4f) << "inactive ones too";
}

// The hooks sit on a child node, yet the canvas they change is the one on the tool above it.
TEST_F(Utilities, SortingHooksReachTheToolsCanvas) {
    AnimEvents& hooks = *nodeAt("Canvas/Tool/Hooks")->get<AnimEvents>();
    Canvas& canvas = *nodeAt("Canvas/Tool")->get<Canvas>();
    // Without a number the hook turns on the canvas's own sorting and uses order 2; the other hook
    // sets any order it is given.
    hooks.SetOrderInLayer();
    EXPECT_TRUE(canvas.overrideSorting);
    EXPECT_EQ(canvas.sortingOrder, 2);
    hooks.OrderInLayer(7);
    EXPECT_EQ(canvas.sortingOrder, 7);
}

// Only the click asked for with true is played. Nothing sounds before the next frame, and the two
// requests then come out in the order they were made.
TEST_F(Utilities, SoundHooksGoThroughTheSoundManager) {
    AnimEvents& hooks = *nodeAt("Canvas/Tool/Hooks")->get<AnimEvents>();
    hooks.PlayButtonClickSound(false);
    hooks.PlaySound("WinSound");
    hooks.PlayButtonClickSound(true);
    EXPECT_TRUE(played().empty());
    h->frames(1);
    EXPECT_EQ(played(), (std::vector<std::string>{"WinSound", "ButtonClick"}));
}

}  // namespace
}  // namespace ff::test
