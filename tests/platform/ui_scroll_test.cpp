// Scroll views: the content follows a drag, a drag cancels the click of the
// button it started on, the content coasts with a decaying velocity, is
// pulled back elastically past its ends, and only shows (and takes touches)
// inside the viewport; the scroll bar follows and drives the content.
//
// The fixture's list is 400 units wide and its content six 200-unit buttons
// (1200 units), so the content's x runs from 0 (first end) to -800.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cmath>

#include "platform/headless/headless.h"
#include "platform/scene/node.h"
#include "platform/ui/scroll_view.h"
#include "platform/ui/scrollbar.h"
#include "recorder.h"
#include "support/test_support.h"
#include "ui_probe.h"

namespace ff::test {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

constexpr float kListY = 100;  // canvas units

class UiScroll : public ::testing::Test {
  protected:
    void SetUp() override {
        TouchProbe::registerType();
        ASSERT_TRUE(h.load("UiScroll"));
        h.frames(1);
        journal().clear();
    }
    ScrollView& scroll() { return *h.node("Canvas/List")->get<ScrollView>(); }
    Scrollbar& bar() { return *h.node("Canvas/Bar")->get<Scrollbar>(); }
    float x() { return h.node("Canvas/List/Content")->anchoredPosition().x; }
    void pressAt(float cx) { h.press(screenAtCanvas({cx, kListY})); }
    // Moves the held pointer to canvas x in steps of `step` units per frame.
    void dragTo(float from, float to, float step) {
        int n = static_cast<int>(std::ceil(std::abs(to - from) / step));
        for (int i = 1; i <= n; ++i) h.moveTo(screenAtCanvas({from + (to - from) * i / n, kListY}));
    }
    TempDir dir;
    Headless h{dir.path(), 1, assetRoots("platform/fixtures")};
};

TEST_F(UiScroll, TheContentFollowsTheFingerAndTheDragCancelsTheClick) {
    pressAt(-100);  // on Item0
    dragTo(-100, -400, 50);
    EXPECT_FLOAT_EQ(x(), -300);
    EXPECT_NEAR(bar().value, 300.0f / 800.0f, 1e-4);
    EXPECT_NEAR(bar().size, 400.0f / 1200.0f, 1e-4);
    h.release();
    EXPECT_THAT(journal(), ElementsAre("item0:down", "item0:up"));
}

TEST_F(UiScroll, AWobbleBelowTheThresholdIsStillATap) {
    pressAt(100);  // on Item1
    dragTo(100, 100 - 15, 5);
    h.release();
    EXPECT_THAT(journal(), ElementsAre("item1:down", "item1:up", "clicked item1"));
    EXPECT_FLOAT_EQ(x(), 0);
}

TEST_F(UiScroll, AFlingCoastsWithAVelocityThatDecays) {
    pressAt(100);
    dragTo(100, 0, 10);
    h.release();
    float v = scroll().velocity().x;
    ASSERT_LT(v, -200);
    float released = v;
    float lastX = x();
    for (int i = 0; i < 60; ++i) {  // one second
        h.frames(1);
        EXPECT_LT(x(), lastX);
        EXPECT_GT(scroll().velocity().x, v);
        lastX = x();
        v = scroll().velocity().x;
    }
    // The rate left after one second, with no end reached.
    EXPECT_NEAR(v / released, scroll().decelerationRate, 0.01);
    h.seconds(3);
    EXPECT_EQ(scroll().velocity().x, 0);
    EXPECT_LE(x(), 0);
    EXPECT_GE(x(), -800);
    float rest = x();
    h.frames(10);
    EXPECT_EQ(x(), rest);
}

TEST_F(UiScroll, TheVelocityCanBeSetAndStopped) {
    scroll().setVelocity({-600, 0});
    h.frames(1);
    EXPECT_LT(x(), 0);
    EXPECT_GT(scroll().velocity().x, -600);
    scroll().setVelocity({0, 0});
    float rest = x();
    h.frames(30);
    EXPECT_EQ(x(), rest);
    // The list does not scroll vertically at all.
    scroll().setVelocity({0, 500});
    h.frames(1);
    EXPECT_EQ(h.node("Canvas/List/Content")->anchoredPosition().y, 0);
}

TEST_F(UiScroll, ContentDraggedPastTheFirstEndResistsAndSpringsBack) {
    pressAt(-100);
    dragTo(-100, 200, 50);  // 300 units the wrong way
    EXPECT_GT(x(), 0);
    EXPECT_LT(x(), 150);
    h.release();
    for (int i = 0; i < 60; ++i) {
        h.frames(1);
        EXPECT_GE(x(), -0.5f);
    }
    EXPECT_NEAR(x(), 0, 0.5f);
    EXPECT_EQ(scroll().velocity().x, 0);
}

TEST_F(UiScroll, AFastFlingOvershootsTheFarEndAndComesBack) {
    scroll().setVelocity({-20000, 0});
    float furthest = 0;
    for (int i = 0; i < 120; ++i) {
        h.frames(1);
        furthest = std::min(furthest, x());
    }
    EXPECT_LT(furthest, -800);
    EXPECT_NEAR(x(), -800, 0.5f);
    EXPECT_EQ(scroll().velocity().x, 0);
}

TEST_F(UiScroll, ASwitchedOffScrollViewLeavesTheTouchToItsButton) {
    scroll().setEnabled(false);
    pressAt(-100);
    dragTo(-100, -400, 50);
    EXPECT_FLOAT_EQ(x(), 0);
    dragTo(-400, -100, 50);
    h.release();
    EXPECT_THAT(journal(), ElementsAre("item0:down", "item0:up", "clicked item0"));
}

TEST_F(UiScroll, OnlyContentInsideTheViewportTakesTouches) {
    h.tap(screenAtCanvas({300, kListY}));  // Item2, right of the viewport
    EXPECT_THAT(journal(), IsEmpty());
    scroll().setNormalizedPosition(0, 0.5f);  // content at -400: Item2 in view
    h.tap(screenAtCanvas({-100, kListY}));
    EXPECT_THAT(journal(), ElementsAre("item2:down", "item2:up", "clicked item2"));
}

// A carousel shows its neighbours: unclipped content takes touches outside too.
TEST_F(UiScroll, UnclippedContentTakesTouchesOutsideTheViewport) {
    scroll().clipContent = false;
    h.tap(screenAtCanvas({300, kListY}));  // Item2, right of the viewport
    EXPECT_THAT(journal(), ElementsAre("item2:down", "item2:up", "clicked item2"));
}

TEST_F(UiScroll, DraggingTheScrollbarHandleScrollsTheContent) {
    // The handle is a third of the bar: it travels 400 * 2/3 units.
    Vec2 handle = h.screenPointOf("Canvas/Bar/Handle");
    h.press(handle);
    h.moveTo(handle + Vec2{400.0f * 2 / 3 / 2, 0});
    EXPECT_NEAR(bar().value, 0.5f, 1e-4);
    EXPECT_NEAR(x(), -400, 0.01);
    h.release();
    h.frames(10);
    EXPECT_NEAR(x(), -400, 0.01);
}

}  // namespace
}  // namespace ff::test
