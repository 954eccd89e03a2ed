// Draggable items: following the touch under the top limit, the glide home,
// the grabbed scale, the pause release and the look restored at home.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cmath>
#include <optional>

#include "mechanics/decoration_script.h"
#include "mechanics/item_drag_script.h"
#include "mechanics/register.h"
#include "mechanics/restorable_look.h"
#include "platform/base/log.h"
#include "platform/base/screen.h"
#include "platform/headless/headless.h"
#include "platform/scene/node.h"
#include "support/test_support.h"

namespace ff::test {
namespace {

constexpr float kNear = 1e-3f;
// The canvas is 1080 units high and 10 world units tall, so the top limit at canvas y 300 lies at
// about 2.78 in the world.
constexpr float kWorldPerCanvasUnit = 10.0f / 1080.0f;
const char* const kNoTopLimit = "There is no 'TopLimit' game object on the scene!";

// Stands in for the hold-over and the tapping tools.
template <RestorableLook::Kind K>
class TestTool : public Component, public RestorableLook {
  public:
    TestTool() : RestorableLook(K) {}
    bool swapItemGraphics = false;
    Node* activeItemGraphicsHolder = nullptr;
    Node* inactiveItemGraphicsHoler = nullptr;

    // Builds the answer from the fields as they are at the time of the call, so a test may change
    // them after the scene has loaded.
    Holders lookHolders() const override {
        return {swapItemGraphics, activeItemGraphicsHolder, inactiveItemGraphicsHoler};
    }
    // These strings are the names by which the fields are registered, so a fixture scene has to
    // spell them the same way, "inactiveItemGraphicsHoler" included.
    static void describe(TypeInfo<TestTool>& t) {
        t.field("swapItemGraphics", &TestTool::swapItemGraphics)
            .field("activeItemGraphicsHolder", &TestTool::activeItemGraphicsHolder)
            .field("inactiveItemGraphicsHoler", &TestTool::inactiveItemGraphicsHoler);
    }
};
using TestHoldOverTool = TestTool<RestorableLook::Kind::HoldOverTool>;
using TestTappingTool = TestTool<RestorableLook::Kind::TappingTool>;

int countLines(const std::string& text) {
    int n = 0;
    // The comparison is made first and its bool added, so n grows by 1 for each line equal to the
    // text.
    for (const std::string& line : Log::texts()) n += line == text;
    return n;
}

void expectNear(Vec3 actual, Vec3 expected) {
    EXPECT_NEAR(actual.x, expected.x, kNear);
    EXPECT_NEAR(actual.y, expected.y, kNear);
    EXPECT_NEAR(actual.z, expected.z, kNear);
}

// The room: a canvas with the top-limit marker at canvas y 300, a shelf at
// y -100, and items along y -300 that follow a tenth of the way per frame.
class DraggableItems : public ::testing::Test {
  protected:
    void SetUp() override {
        registerMechanicsTypes();
        Registry::instance().add<TestHoldOverTool>("TestHoldOverTool");
        Registry::instance().add<TestTappingTool>("TestTappingTool");
        Log::clear();
    }
    // Several tests load again for each case, so nodes and components have to be fetched after the
    // call and not kept across it.
    void load(const char* scene = "DoctorRoom") {
        ASSERT_TRUE(h.load(scene));
        h.frames(1);  // the items take their top limit
    }
    Node* item(const char* path) const { return h.node(path); }
    ItemDragScript* drag(const char* path) const { return item(path)->get<ItemDragScript>(); }
    // The canvas depth gives the point the same depth as a held item, so the result can be
    // compared with a world position on all three axes.
    static Vec3 worldOf(Vec2 screen) {
        return Camera::screenToWorld({screen.x, screen.y, Screen::kCanvasDepth});
    }

    TempDir dir;
    Headless h{dir.path(), 3, assetRoots("mechanics/fixtures")};
};

TEST_F(DraggableItems, AHeldItemTrailsTheTouchByAFractionOfTheWayPerFrame) {
    load();
    Node* tool = item("Canvas/Tool");
    ASSERT_TRUE(h.pressOn("Canvas/Tool"));
    ASSERT_TRUE(drag("Canvas/Tool")->isHoldingItem);
    const Vec2 touch{700, 400};
    const Vec3 target = worldOf(touch + Vec2(20, 30));  // the tool's offset
    // The start is read anew in each pass, as the tenth is taken of what is left: after three
    // frames 0.9 * 0.9 * 0.9 = 0.729 of the way remains. moveTo itself lets the item take its
    // step, so no frame is run here.
    for (int frame = 0; frame < 3; ++frame) {
        Vec3 before = tool->position();
        h.moveTo(touch);
        expectNear(tool->position(), before + (target - before) * 0.1f);
    }
}

TEST_F(DraggableItems, NoItemRisesAboveItsTopLimit) {
    struct Case {
        const char* scene;
        const char* path;
        Vec2 offset;
        std::optional<float> limit;  // canvas y; none: no limit at all
        bool warns;
    };
    const Case cases[] = {
        {"DoctorRoom", "Canvas/Tool", {20, 30}, 300, false},
        {"DoctorRoom", "Canvas/ShelfTool", {0, 0}, -100, false},
        {"NoTopLimit", "Canvas/Tool", {0, 0}, 0, true},  // the world origin's height
        {"DoctorRoom", "Canvas/Decoration", {0, 0}, std::nullopt, false},
    };
    const Vec2 high{1500, 1000}, low{200, 100};  // canvas y 460 and -440
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.scene) + " " + c.path);
        Log::clear();
        load(c.scene);
        Node* n = item(c.path);
        // A node has one of the two scripts, and get gives null for the other. At this speed the
        // item arrives in a single move, so its position can be compared with the target directly.
        if (auto* d = n->get<ItemDragScript>()) d->draggingSpeed = 60;  // the whole way each frame
        if (auto* d = n->get<DecorationScript>()) d->draggingSpeed = 60;
        ASSERT_TRUE(h.pressOn(c.path));

        h.moveTo(high);
        Vec3 target = worldOf(high + c.offset);
        EXPECT_NEAR(n->position().x, target.x, kNear);
        // The limit caps the height alone, so x is expected at the touch in either case. A limit
        // of 300 becomes 300 * 10 / 1080 = 2.78 world units and one of -100 becomes -0.93; without
        // a limit the item goes as high as the touch.
        float y = c.limit ? *c.limit * kWorldPerCanvasUnit : target.y;
        EXPECT_NEAR(n->position().y, y, kNear);

        // Below every limit in the table, the item follows on both axes again.
        h.moveTo(low);
        expectNear(n->position(), worldOf(low + c.offset));
        h.release();
        // Counted after two moves and a release: the warning comes once for a load and not once a
        // frame.
        EXPECT_EQ(countLines(kNoTopLimit), c.warns ? 1 : 0);
    }
}

TEST_F(DraggableItems, APointerOffTheScreenDragsAnItemOnlyToItsEdge) {
    // Beyond the left edge, the right edge, the bottom, and a corner where both coordinates are
    // out.
    const Vec2 outside[] = {{-900, 500}, {2900, 300}, {1000, -700}, {-50, -50}};
    for (const char* path : {"Canvas/Tool", "Canvas/Decoration"}) {
        SCOPED_TRACE(path);
        load();
        Node* n = item(path);
        if (auto* d = n->get<ItemDragScript>()) d->draggingSpeed = 60;  // the whole way each frame
        if (auto* d = n->get<DecorationScript>()) d->draggingSpeed = 60;
        ASSERT_TRUE(h.pressOn(path));
        for (Vec2 p : outside) {
            h.moveTo(p);
            h.frames(1);
            // The item's own position is tested in pixels, with any touch offset already in it,
            // and half a pixel is left for rounding.
            const Vec3 shown = Camera::worldToScreen(n->position());
            constexpr float kPixel = 0.5f;
            EXPECT_GE(shown.x, -kPixel) << p.x << "," << p.y;
            EXPECT_LE(shown.x, Screen::width() + kPixel) << p.x << "," << p.y;
            EXPECT_GE(shown.y, -kPixel) << p.x << "," << p.y;
            EXPECT_LE(shown.y, Screen::height() + kPixel) << p.x << "," << p.y;
        }
        h.release();
    }
}

// 5 units from home, draggingSpeed 3 at 60 frames per second: a thirtieth
// of the way per frame, closer than 0.2 after 95 frames.
TEST_F(DraggableItems, ALetGoItemGlidesHomeAndShowsItsRestingLookOnlyThere) {
    load();
    Node* tool = item("Canvas/Tool");
    ItemDragScript* d = drag("Canvas/Tool");
    const Vec3 home{-600, -300, 10};  // it started at depth 0
    ASSERT_TRUE(h.pressOn("Canvas/Tool"));
    d->draggingSpeed = 3;
    // An offset of (3, 4) is 5 units long, which gives the round starting distance.
    tool->setLocalPosition(home + Vec3(3, 4, 0));
    h.release();
    // The release has already run one frame, so the first pass expects 5 * 29/30 = 4.83. After 94
    // frames 0.207 is left, still over 0.2; the frame run at the end of that pass brings it to
    // 0.1996, and the glide ends.
    for (int frame = 1; frame < 95; ++frame) {
        SCOPED_TRACE(frame);
        EXPECT_NEAR(glm::distance(tool->localPosition(), home),
                    5 * std::pow(29.0f / 30.0f, static_cast<float>(frame)), kNear);
        EXPECT_TRUE(d->returningToStartPosition);
        EXPECT_TRUE(tool->child("InUse")->activeSelf());
        EXPECT_FALSE(tool->child("Resting")->activeSelf());
        h.frames(1);
    }
    // Exact equality: the last bit of the way is closed in one jump instead of leaving the item
    // almost 0.2 off.
    EXPECT_EQ(tool->localPosition(), home);
    EXPECT_FALSE(d->returningToStartPosition);
    EXPECT_FALSE(tool->child("InUse")->activeSelf());
    EXPECT_TRUE(tool->child("Resting")->activeSelf());
}

TEST_F(DraggableItems, TheGrabbedScaleIsUndoneOnRelease) {
    struct Case {
        const char* path;
        Vec3 released;
        Vec3 atHome;  // after the scale was changed to (3, 3, 1) on the way
    };
    // Both scripts put the old scale back on release. On arrival ItemDragScript sets its own scale
    // once more, undoing a change made on the way, while the decoration keeps that change.
    const Case cases[] = {
        {"Canvas/Scaler", {2, 2, 1}, {2, 2, 1}},
        {"Canvas/Decoration", {1, 1, 1}, {3, 3, 1}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.path);
        load();
        Node* n = item(c.path);
        ASSERT_TRUE(h.pressOn(c.path));
        // The grabbed scale is set and not multiplied: the scaler rests at 2 and goes to 1.5, not
        // 3.
        EXPECT_EQ(n->localScale(), Vec3(1.5f, 1.5f, 1));
        h.release();
        EXPECT_EQ(n->localScale(), c.released);
        n->setLocalScale({3, 3, 1});
        h.seconds(5);
        EXPECT_EQ(n->localPosition().z, 10) << "not home yet";
        EXPECT_EQ(n->localScale(), c.atHome);
    }
}

TEST_F(DraggableItems, PausingOrResumingDropsAHeldItem) {
    // Both directions of the call are tried, each on a fresh scene, as either must drop the item.
    for (bool paused : {true, false}) {
        SCOPED_TRACE(paused ? "paused" : "resumed");
        load();
        Node* n = item("Canvas/Scaler");
        ItemDragScript* d = drag("Canvas/Scaler");
        ASSERT_TRUE(h.pressOn("Canvas/Scaler"));
        h.pause(paused);
        EXPECT_FALSE(d->isHoldingItem);
        EXPECT_TRUE(d->returningToStartPosition);
        EXPECT_EQ(n->localScale(), Vec3(2, 2, 1));
        h.moveTo(Vec2{1500, 900});  // the finger is still down, far away
        h.seconds(5);
        // Home is reached although the touch moved after the drop: a finger that stays down does
        // not take hold again.
        EXPECT_EQ(n->localPosition(), Vec3(0, -300, 10));
        h.release();
    }
}

TEST_F(DraggableItems, ASwitchedOffItemNeitherFollowsNorGlides) {
    load();
    Node* tool = item("Canvas/Tool");
    ItemDragScript* d = drag("Canvas/Tool");
    d->setEnabled(false);
    Vec3 start = tool->localPosition();
    // The press itself succeeds, since the node is still there to be hit; it is the switched-off
    // script that ignores it.
    ASSERT_TRUE(h.pressOn("Canvas/Tool"));
    h.moveTo(Vec2{1500, 900});
    EXPECT_FALSE(d->isHoldingItem);
    EXPECT_EQ(tool->localPosition(), start);
    h.release();

    d->setEnabled(true);
    // Starts a glide without any touch. The tool was never dragged, so the way to go is from its
    // starting depth 0 to depth 10 at home.
    d->ReleaseOnPause();
    h.frames(10);
    d->setEnabled(false);
    Vec3 halfway = tool->localPosition();
    // Switching the script off holds the item where it is but does not cancel the glide, which
    // goes on once the script is back on.
    h.frames(30);
    EXPECT_EQ(tool->localPosition(), halfway);
    d->setEnabled(true);
    h.seconds(5);
    EXPECT_EQ(tool->localPosition(), Vec3(-600, -300, 10));
}

TEST_F(DraggableItems, ATouchDuringTheGlideHoldsTheItemAgain) {
    load();
    Node* tool = item("Canvas/Tool");
    ItemDragScript* d = drag("Canvas/Tool");
    ASSERT_TRUE(h.pressOn("Canvas/Tool"));
    for (int i = 0; i < 30; ++i) h.moveTo(Vec2{1200, 700});
    h.release();
    h.frames(10);
    ASSERT_TRUE(h.pressOn("Canvas/Tool"));
    EXPECT_TRUE(d->isHoldingItem);
    Vec3 caught = tool->position();
    Vec3 target = worldOf(Vec2{1500, 100} + Vec2(20, 30));
    h.moveTo(Vec2{1500, 100});
    // Being nearer to the touch than when it was caught shows that the item follows again and that
    // the glide no longer pulls at it.
    EXPECT_LT(glm::distance(tool->position(), target), glm::distance(caught, target));
    h.release();
    h.seconds(6);
    EXPECT_EQ(tool->localPosition(), Vec3(-600, -300, 10));
}

TEST_F(DraggableItems, AnItemThatDoesNotReturnStaysWhereItWasDropped) {
    load();
    Node* n = item("Canvas/ShelfTool");
    ASSERT_TRUE(h.pressOn("Canvas/ShelfTool"));
    // Screen y 300 is canvas y -240, below this item's limit of -100, so the limit plays no part
    // in where it is dropped.
    for (int i = 0; i < 10; ++i) h.moveTo(Vec2{1000, 300});
    h.release();
    Vec3 dropped = n->localPosition();
    h.seconds(2);
    EXPECT_EQ(n->localPosition(), dropped);
}

TEST_F(DraggableItems, TheHoldOverToolsLookComesBeforeTheTappingTools) {
    struct Case {
        const char* name;
        bool holdSwaps, tapSwaps;
        bool withoutHoldInUse;
        // HoldInUse, HoldResting, TapInUse, TapResting shown at home
        bool shown[4];
    };
    // Before arriving home the in-use holders are shown and the resting ones hidden, as in the
    // case where neither swaps. When both swap, the hold-over tool's pair is exchanged and the
    // tapping tool's pair stays as it was. With a holder missing, the hold-over tool still comes
    // first: its resting look appears, its in-use look is left shown because nothing refers to it,
    // and the tapping tool does not step in.
    const Case cases[] = {
        {"both swap", true, true, false, {false, true, true, false}},
        {"only the tapping tool swaps", false, true, false, {true, false, false, true}},
        {"neither swaps", false, false, false, {true, false, true, false}},
        {"a holder is missing", true, false, true, {true, true, true, false}},
    };
    const char* holders[] = {"HoldInUse", "HoldResting", "TapInUse", "TapResting"};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Log::clear();
        load();
        Node* n = item("Canvas/TwoTools");
        n->get<TestHoldOverTool>()->swapItemGraphics = c.holdSwaps;
        n->get<TestTappingTool>()->swapItemGraphics = c.tapSwaps;
        if (c.withoutHoldInUse) n->get<TestHoldOverTool>()->activeItemGraphicsHolder = nullptr;
        drag("Canvas/TwoTools")->ReleaseOnPause();
        h.seconds(5);
        // The looks change on arrival, so checking them during the glide would prove nothing.
        ASSERT_FALSE(drag("Canvas/TwoTools")->returningToStartPosition);
        for (int i = 0; i < 4; ++i)
            EXPECT_EQ(n->child(holders[i])->activeSelf(), c.shown[i]) << holders[i];
        // The log was cleared before loading, so this also shows that the load and the glide log
        // nothing else; the missing holder accounts for the single line.
        EXPECT_EQ(Log::texts().size(), c.withoutHoldInUse ? 1u : 0u);
    }
}

}  // namespace
}  // namespace ff::test
