// Drawing order and touch delivery: canvases by sorting order, then tree
// order; presses to the topmost node taking touches; releases to the pressed
// node; clicks only over the button itself; UI groups, non-interactable
// buttons and switched-off touch receivers.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/headless/headless.h"
#include "platform/scene/node.h"
#include "platform/ui/button.h"
#include "platform/ui/canvas.h"
#include "platform/ui/draw_order.h"
#include "platform/ui/touch_receiver.h"
#include "platform/ui/touch_system.h"
#include "recorder.h"
#include "support/test_support.h"
#include "ui_probe.h"

namespace ff::test {
namespace {

using ::testing::ElementsAre;
using ::testing::ElementsAreArray;
using ::testing::FloatEq;

class UiTouch : public ::testing::Test {
  protected:
    void SetUp() override {
        TouchProbe::registerType();
        journal().clear();
    }
    std::vector<std::string> names() {
        // One list refilled every time, as a renderer keeps it.
        drawOrder(h.engine(), order);
        std::vector<std::string> out;
        for (const DrawItem& i : order) out.push_back(i.node->name());
        return out;
    }
    const DrawItem& itemOf(const std::vector<DrawItem>& items, const std::string& path) {
        for (const DrawItem& i : items)
            if (i.node == h.node(path)) return i;
        ADD_FAILURE() << "not drawn: " << path;
        return items.front();
    }
    std::vector<std::string> tapAt(Vec2 canvasPoint) {
        journal().clear();
        h.tap(screenAtCanvas(canvasPoint));
        return journal();
    }
    std::vector<std::string> tapOn(const std::string& path) {
        journal().clear();
        EXPECT_TRUE(h.tap(path));
        return journal();
    }
    std::vector<DrawItem> order;
    TempDir dir;
    Headless h{dir.path(), 1, assetRoots("platform/fixtures")};
};

TEST_F(UiTouch, CanvasesDrawBySortingOrderThenTreeOrder) {
    ASSERT_TRUE(h.load("UiOverlap"));
    // Back (0) and the world outside canvases (0) keep tree order; "Raised"
    // overrides the sorting, "Later" has a canvas that does not.
    EXPECT_THAT(names(), ElementsAre("Back", "Corner", "Wide", "Later", "Pebble", "Front", "Small",
                                     "Raised"));
    h.node("Front")->get<Canvas>()->sortingOrder = -1;
    EXPECT_THAT(names(), ElementsAre("Front", "Small", "Back", "Corner", "Wide", "Later", "Pebble",
                                     "Raised"));
    // A tie keeps whole groups in the order they open, not their nodes interleaved.
    h.node("Back/Wide/Raised")->get<Canvas>()->sortingOrder = 0;
    EXPECT_THAT(names(), ElementsAre("Front", "Small", "Back", "Corner", "Wide", "Later", "Raised",
                                     "Pebble"));
    h.node("Back/Wide/Raised")->get<Canvas>()->setEnabled(false);
    EXPECT_THAT(names(),
                ElementsAre("Front", "Small", "Back", "Corner", "Wide", "Later", "Pebble"));
}

TEST_F(UiTouch, ARootCanvasCoversTheScreen) {
    ASSERT_TRUE(h.load("UiOverlap"));
    // A 10 x 10 node in the canvas's lower-left corner.
    Vec2 corner = Headless::screenPointOf(*h.node("Back/Corner"));
    EXPECT_NEAR(corner.x, 5, 1e-3);
    EXPECT_NEAR(corner.y, 5, 1e-3);
}

TEST_F(UiTouch, APressGoesToTheTopmostNodeTakingTouches) {
    ASSERT_TRUE(h.load("UiOverlap"));
    struct Case {
        Vec2 at;  // canvas units from the centre
        std::vector<std::string> got;
    } cases[] = {
        {{0, 0}, {"small:down", "small:up"}},      // front canvas over the back one
        {{300, 0}, {"raised:down", "raised:up"}},  // its own canvas, sorted highest
        {{-300, 0}, {"later:down", "later:up"}},   // a later sibling over its parent
        {{0, 120}, {"pebble:down", "pebble:up"}},  // a trigger area outside canvases
        {{0, 80}, {"small:down", "small:up"}},     // ... below the front canvas
        {{-350, 180}, {"wide:down", "wide:up"}},   // nothing else there; hidden node skipped
        {{900, 500}, {}},                          // nothing takes touches there
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.at.x << ", " << c.at.y);
        EXPECT_THAT(tapAt(c.at), ElementsAreArray(c.got));
    }
    h.node("Front")->get<Canvas>()->sortingOrder = -1;
    EXPECT_THAT(tapAt({0, 0}), ElementsAre("wide:down", "wide:up"));
    EXPECT_THAT(tapAt({0, 80}), ElementsAre("pebble:down", "pebble:up"));
}

TEST_F(UiTouch, TheReleaseGoesToThePressedNodeWhereverThePointerIs) {
    ASSERT_TRUE(h.load("UiOverlap"));
    h.pressOn("Front/Small");
    h.moveTo(screenAtCanvas({-350, 180}));  // over "Wide"
    h.release();
    EXPECT_THAT(journal(), ElementsAre("small:down", "small:up"));
    EXPECT_EQ(h.engine().system<TouchSystem>()->pressedNode(), nullptr);
}

TEST_F(UiTouch, APressedNodeThatGoesAwayHearsNoRelease) {
    ASSERT_TRUE(h.load("UiOverlap"));
    struct Case {
        const char* name;
        void (*remove)(Node&);
    } cases[] = {
        {"deactivated", [](Node& n) { n.setActive(false); }},
        {"destroyed", [](Node& n) { n.destroy(); }},
        {"parent deactivated", [](Node& n) { n.parent()->setActive(false); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_TRUE(h.load("UiOverlap"));
        journal().clear();
        h.pressOn("Front/Small");
        c.remove(*h.node("Front/Small"));
        h.frames(1);
        h.release();
        EXPECT_THAT(journal(), ElementsAre("small:down"));
    }
}

TEST_F(UiTouch, AButtonClicksOnlyWhenReleasedOverItself) {
    ASSERT_TRUE(h.load("UiGroups"));
    EXPECT_THAT(tapOn("Canvas/Open/Button"),
                ElementsAre("open:down", "open:up", "clicked open", "picked Net", "ping"));

    journal().clear();
    h.pressOn("Canvas/Open/Button");
    h.moveTo("Canvas/Greyed");
    h.release();
    EXPECT_THAT(journal(), ElementsAre("open:down", "open:up"));

    // Away and back again before the release still clicks.
    journal().clear();
    h.pressOn("Canvas/Open/Button");
    h.moveTo("Canvas/Greyed");
    h.moveTo("Canvas/Open/Button");
    h.release();
    EXPECT_THAT(journal(),
                ElementsAre("open:down", "open:up", "clicked open", "picked Net", "ping"));

    // Made non-interactable while held: the release arrives, the click does not.
    journal().clear();
    h.pressOn("Canvas/Open/Button");
    h.node("Canvas/Open/Button")->get<Button>()->interactable = false;
    h.release();
    EXPECT_THAT(journal(), ElementsAre("open:down", "open:up"));
}

TEST_F(UiTouch, GroupsButtonsAndReceiversThatRefuseTouches) {
    ASSERT_TRUE(h.load("UiGroups"));
    struct Case {
        const char* path;
        std::vector<std::string> got;
    } cases[] = {
        {"Canvas/Locked/Button", {}},  // group not interactable: swallowed
        {"Canvas/Greyed", {}},         // non-interactable button covers the floor
        {"Canvas/Ghost/Button", {"floor:down", "floor:up"}},  // group lets touches through
        {"Canvas/Net/Picture", {"floor:down", "floor:up"}},   // touch receiver switched off
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.path);
        EXPECT_THAT(tapOn(c.path), ElementsAreArray(c.got));
    }
}

TEST_F(UiTouch, APressOnAPictureIsForTheButtonOrReceiverAroundIt) {
    ASSERT_TRUE(h.load("UiGroups"));
    h.node("Canvas/Net")->get<TouchReceiver>()->setEnabled(true);
    struct Case {
        const char* path;
        std::vector<std::string> got;
    } cases[] = {
        {"Canvas/Open/Button/Icon", {"open:down", "open:up", "clicked open", "picked Net", "ping"}},
        {"Canvas/Net/Picture", {"net:down", "net:up"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.path);
        EXPECT_THAT(tapOn(c.path), ElementsAreArray(c.got));
    }
    // Beside the picture, on the receiver's own rectangle.
    EXPECT_THAT(tapAt({380, 0}), ElementsAre("net:down", "net:up"));
    // Nothing around the floor: the press is for itself.
    EXPECT_THAT(tapAt({0, 400}), ElementsAre("floor:down", "floor:up"));
}

TEST_F(UiTouch, UIGroupsMultiplyTheirOpacityDownTheTree) {
    ASSERT_TRUE(h.load("UiGroups"));
    auto items = drawOrder(h.engine());
    EXPECT_THAT(itemOf(items, "Canvas/Open/Button").alpha,
                FloatEq(0.8f * 0.5f));  // the switched-off group counts not
    EXPECT_THAT(itemOf(items, "Canvas/Locked/Button").alpha, FloatEq(0.5f));
    EXPECT_THAT(itemOf(items, "Canvas/Floor").alpha, FloatEq(1));
}

TEST_F(UiTouch, TouchReceiverBindingsRunOnPressAndRelease) {
    ASSERT_TRUE(h.load("UiGroups"));
    auto* receiver = h.node("Canvas/Net")->get<TouchReceiver>();
    receiver->setEnabled(true);
    receiver->onPress.add([] { journal().push_back("pressed"); });
    receiver->onRelease.add([] { journal().push_back("released"); });
    EXPECT_THAT(tapAt({380, 0}), ElementsAre("pressed", "net:down", "released", "net:up"));
}

}  // namespace
}  // namespace ff::test
