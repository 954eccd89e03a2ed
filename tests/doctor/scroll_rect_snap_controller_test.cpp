// The character carousel played with the pointer: dragging and holding the
// list picks the character at the content's position, letting go glides to
// it once the list has slowed down, the arrows step one character at a time
// with a short lock, and dim at the ends.
//
// Both fixtures hold five characters in 300-unit cells 50 units apart, so
// the snap positions are 700, 350, 0, -350, -700 and a half step is 175.
// The row takes its sizes from the controller, the column from its grid
// layout. Focused scale 1, unfocused 0.5.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>

#include "doctor/register.h"
#include "doctor/scroll_rect_snap_controller.h"
#include "platform/base/log.h"
#include "platform/base/screen.h"
#include "platform/headless/headless.h"
#include "platform/scene/node.h"
#include "platform/ui/button.h"
#include "platform/ui/grid_layout.h"
#include "platform/ui/image.h"
#include "platform/ui/scroll_view.h"
#include "support/test_support.h"

namespace ff::test {
namespace {

using ::testing::ElementsAre;
using ::testing::FloatEq;
using ::testing::Pointwise;

constexpr float kFocused = 1;
constexpr float kUnfocused = 0.5f;
// Enough for a glide of the whole list, the spring back at load included.
constexpr float kSettleTime = 1.5f;
// Canvas units the pointer moves per frame while dragging slowly.
constexpr float kDragStep = 20;

const char* const kContent = "Canvas/List/Content";

Vec2 screenAtCanvas(Vec2 canvas) {
    Vec2 world = canvas * Camera::canvasScale();
    Vec3 s = Camera::worldToScreen({world.x, world.y, Screen::kCanvasDepth});
    return {s.x, s.y};
}

class Carousel : public ::testing::Test {
  protected:
    void open(const char* scene) {
        registerDoctorTypes();
        Log::clear();
        ASSERT_TRUE(h.load(scene));
    }
    void openSettled(const char* scene) {
        open(scene);
        h.seconds(kSettleTime);
    }

    ScrollRectSnapController& list() const {
        return *h.node(kContent)->get<ScrollRectSnapController>();
    }
    ScrollView& view() const { return *h.node("Canvas/List")->get<ScrollView>(); }
    int axis() const { return list().horizontalList ? 0 : 1; }
    float p() const { return h.node(kContent)->localPosition()[axis()]; }
    float speed() const { return std::abs(view().velocity()[axis()]); }
    float scaleOf(int k) const {
        return h.node(std::string(kContent) + "/Char" + std::to_string(k))->localScale().x;
    }
    bool arrowActive(const char* name) const {
        Node* arrow = h.node(std::string("Canvas/") + name);
        float alpha = arrow->get<Image>()->color.a;
        bool interactable = arrow->get<Button>()->interactable;
        EXPECT_EQ(interactable, alpha == 1) << name << " looks and acts differently";
        EXPECT_TRUE(alpha == 1 || alpha == 0.3f) << name << " alpha " << alpha;
        return interactable;
    }

    // Presses the middle of the list and drags until the content is at
    // `target` along the list axis; the pointer stays down, still, long
    // enough for the drag's speed to die away.
    void holdAt(float target) {
        Vec2 start{0, 0};
        h.press(screenAtCanvas(start));
        float offset = target - p();
        int moves = std::max(1, static_cast<int>(std::ceil(std::abs(offset) / kDragStep)));
        for (int i = 1; i <= moves; ++i) {
            Vec2 at = start;
            at[axis()] += offset * static_cast<float>(i) / static_cast<float>(moves);
            h.moveTo(screenAtCanvas(at));
        }
        h.frames(40);
    }
    void tap(const char* arrow) { h.tap(std::string("Canvas/") + arrow); }
    // Taps the forward arrow `taps` times, letting each glide settle.
    void walkForward(int taps) {
        for (int i = 0; i < taps; ++i) {
            tap("ListForward");
            h.seconds(kSettleTime);
        }
    }

    TempDir dir;
    Headless h{dir.path(), 1, assetRoots("doctor/fixtures")};
};

TEST_F(Carousel, ARowIsLaidOutAsOneCellWideViewAndSettlesOnTheFirstCharacter) {
    open("CarouselRow");
    // Placed past the first end; the scroll view pulls it back.
    EXPECT_FLOAT_EQ(h.node(kContent)->anchoredPosition().x, 1600);
    auto& grid = *h.node(kContent)->get<GridLayout>();
    EXPECT_EQ(grid.cellSize, Vec2(300, 400));
    EXPECT_EQ(grid.spacing, Vec2(50, 0));
    EXPECT_EQ(grid.constraint, GridLayout::Constraint::OneRow);
    EXPECT_EQ(h.node("Canvas/List")->rectSize(), Vec2(300, 400));
    EXPECT_TRUE(view().horizontal);
    EXPECT_FALSE(view().vertical);
    EXPECT_THAT(list().snapPositions,
                Pointwise(FloatEq(), {700.0f, 350.0f, 0.0f, -350.0f, -700.0f}));

    h.seconds(kSettleTime);
    EXPECT_EQ(h.node(kContent)->rectSize(), Vec2(1700, 400));
    EXPECT_FLOAT_EQ(p(), 700);
    EXPECT_FALSE(list().lerping);
    EXPECT_EQ(view().velocity(), Vec2(0, 0));
    EXPECT_EQ(list().currentCharacter, 0);
    EXPECT_THAT((std::vector<float>{scaleOf(0), scaleOf(1), scaleOf(2), scaleOf(3), scaleOf(4)}),
                ElementsAre(kFocused, kUnfocused, kUnfocused, kUnfocused, kUnfocused));
}

TEST_F(Carousel, AHeldPositionPicksItsCharacterAndLettingGoGlidesOntoIt) {
    openSettled("CarouselRow");
    // Neighbouring intervals overlap by one unit; there the lower index wins.
    struct Case {
        float held;
        int character;
    };
    for (Case c : {Case{500, 1}, Case{524.5f, 0}, Case{174.5f, 1}, Case{-100, 2}, Case{-600, 4},
                   Case{-524.5f, 3}}) {
        SCOPED_TRACE(c.held);
        holdAt(c.held);
        EXPECT_TRUE(list().holdingRect);
        EXPECT_EQ(list().currentCharacter, c.character);
        EXPECT_FALSE(list().lerping) << "a held list must not glide";
        h.release();
        EXPECT_FALSE(list().holdingRect);
        h.seconds(kSettleTime);
        EXPECT_FLOAT_EQ(p(), list().snapPositions[static_cast<std::size_t>(c.character)]);
        EXPECT_EQ(list().currentCharacter, c.character);
    }
}

TEST_F(Carousel, ATouchStopsAGlideWhereItIs) {
    openSettled("CarouselRow");
    holdAt(450);
    h.release();  // glides back towards 350
    ASSERT_TRUE(list().lerping);
    h.press(screenAtCanvas({0, 0}));
    float caught = p();
    h.frames(30);
    EXPECT_FALSE(list().lerping);
    EXPECT_FLOAT_EQ(p(), caught);
    EXPECT_GT(caught, 360);
}

// Just off an end, before the arrow dims, a tap on it still arrives.
TEST_F(Carousel, AnArrowPointingPastAnEndIsIgnoredBeforeItDims) {
    openSettled("CarouselRow");
    struct Case {
        int forwardTapsFirst;
        float held;
        const char* arrow;
        int character;
    };
    for (Case c : {Case{0, 600, "ListBackward", 0}, Case{4, -600, "ListForward", 4}}) {
        SCOPED_TRACE(c.arrow);
        walkForward(c.forwardTapsFirst);
        holdAt(c.held);
        h.release();
        tap(c.arrow);
        h.seconds(kSettleTime);
        EXPECT_EQ(list().currentCharacter, c.character);
        EXPECT_FLOAT_EQ(p(), list().snapPositions[static_cast<std::size_t>(c.character)]);
    }
}

TEST_F(Carousel, CharactersShrinkWithTheirDistanceFromTheCentre) {
    openSettled("CarouselRow");
    struct Case {
        float held;
        float scales[5];
    };
    const float half = (kFocused + kUnfocused) / 2;
    for (Case c : {Case{175, {kUnfocused, half, half, kUnfocused, kUnfocused}},
                   Case{262.5f, {kUnfocused, 0.875f, 0.625f, kUnfocused, kUnfocused}},
                   Case{350, {kUnfocused, kFocused, kUnfocused, kUnfocused, kUnfocused}}}) {
        SCOPED_TRACE(c.held);
        holdAt(c.held);
        for (int k = 0; k < 5; ++k) EXPECT_NEAR(scaleOf(k), c.scales[k], 1e-4) << "character " << k;
    }
}

TEST_F(Carousel, ArrowsStepOneCharacterAndDimAtTheEnds) {
    openSettled("CarouselRow");
    EXPECT_FALSE(arrowActive("ListBackward"));
    EXPECT_TRUE(arrowActive("ListForward"));
    for (int k = 1; k <= 4; ++k) {
        tap("ListForward");
        h.seconds(kSettleTime);
        EXPECT_EQ(list().currentCharacter, k);
        EXPECT_FLOAT_EQ(p(), list().snapPositions[static_cast<std::size_t>(k)]);
    }
    EXPECT_TRUE(arrowActive("ListBackward"));
    EXPECT_FALSE(arrowActive("ListForward"));
    tap("ListForward");  // dimmed, and there is nothing further on
    h.seconds(kSettleTime);
    EXPECT_EQ(list().currentCharacter, 4);

    tap("ListBackward");
    h.seconds(kSettleTime);
    EXPECT_EQ(list().currentCharacter, 3);
    EXPECT_FLOAT_EQ(p(), -350);
}

TEST_F(Carousel, ArrowsDimWithinHalfASpacingOfAnEnd) {
    openSettled("CarouselRow");
    // Each case is let go and settles on the nearest end again.
    struct Case {
        int forwardTapsFirst;
        float held;
        bool backward, forward;
    };
    for (Case c : {Case{0, 676, false, true}, Case{0, 674, true, true}, Case{4, -674, true, true},
                   Case{0, -676, true, false}}) {
        SCOPED_TRACE(c.held);
        walkForward(c.forwardTapsFirst);
        holdAt(c.held);
        EXPECT_EQ(arrowActive("ListBackward"), c.backward);
        EXPECT_EQ(arrowActive("ListForward"), c.forward);
        h.release();
        h.seconds(kSettleTime);
    }
}

TEST_F(Carousel, AnArrowTapLocksOutTapsAndTouchesForAShortWhile) {
    openSettled("CarouselRow");
    tap("ListForward");
    h.seconds(0.2f);
    tap("ListForward");  // still locked: ignored
    // A touch in the lock does not stop the glide either.
    h.press(screenAtCanvas({0, 0}));
    EXPECT_TRUE(list().lerping);
    h.seconds(kSettleTime);
    EXPECT_FLOAT_EQ(p(), 350);
    EXPECT_EQ(list().currentCharacter, 1);
    h.release();

    tap("ListForward");
    EXPECT_TRUE(list().buttonPressed);
    h.seconds(0.35f);
    EXPECT_TRUE(list().buttonPressed);
    h.seconds(0.1f);
    EXPECT_FALSE(list().buttonPressed);
    tap("ListForward");  // the lock is over
    h.seconds(kSettleTime);
    EXPECT_EQ(list().currentCharacter, 3);
    EXPECT_FLOAT_EQ(p(), -350);
}

TEST_F(Carousel, AFlingCoastsUntilItSlowsDownAndThenSnaps) {
    openSettled("CarouselRow");
    h.press(screenAtCanvas({0, 0}));
    for (int i = 1; i <= 5; ++i) h.moveTo(screenAtCanvas({-40.0f * static_cast<float>(i), 0}));
    h.release();
    ASSERT_GT(speed(), 2 * ScrollRectSnapController::kSnapSpeed);
    float releasedAt = p();

    int coasting = 0;
    while (!list().lerping && coasting < 600) {
        EXPECT_GE(speed(), ScrollRectSnapController::kSnapSpeed)
            << "coasting slowly without a snap";
        h.frames(1);
        ++coasting;
    }
    ASSERT_TRUE(list().lerping);
    EXPECT_LT(speed(), ScrollRectSnapController::kSnapSpeed);
    EXPECT_GT(coasting, 10);
    EXPECT_LT(p(), releasedAt - 100) << "the list should have coasted on";
    int target = list().currentCharacter;

    h.seconds(kSettleTime);
    EXPECT_EQ(list().currentCharacter, target);
    EXPECT_FLOAT_EQ(p(), list().snapPositions[static_cast<std::size_t>(target)]);
    EXPECT_EQ(view().velocity(), Vec2(0, 0));
}

TEST_F(Carousel, AColumnRunsFromTheTopAndItsArrowsSwapEnds) {
    openSettled("CarouselColumn");
    auto& grid = *h.node(kContent)->get<GridLayout>();
    EXPECT_EQ(grid.spacing, Vec2(0, 50));
    EXPECT_EQ(grid.constraint, GridLayout::Constraint::OneColumn);
    EXPECT_EQ(list().cellSizeX, 300);
    EXPECT_EQ(list().cellSizeY, 300);
    EXPECT_EQ(list().spacing, 50);
    EXPECT_FALSE(view().horizontal);
    EXPECT_TRUE(view().vertical);

    EXPECT_FLOAT_EQ(p(), -700);
    EXPECT_EQ(list().currentCharacter, 0);
    EXPECT_FALSE(arrowActive("ListBackward"));
    EXPECT_TRUE(arrowActive("ListForward"));

    // Held below the second character's interval top; a sideways pull does nothing.
    h.press(screenAtCanvas({0, 0}));
    h.moveTo(screenAtCanvas({60, 100}));
    h.moveTo(screenAtCanvas({120, 200}));
    h.frames(40);
    EXPECT_NEAR(p(), -500, 1e-3);
    EXPECT_EQ(h.node(kContent)->localPosition().x, 0);
    EXPECT_EQ(list().currentCharacter, 1);
    h.release();
    h.seconds(kSettleTime);
    EXPECT_FLOAT_EQ(p(), -350);

    walkForward(3);
    EXPECT_EQ(list().currentCharacter, 4);
    EXPECT_FLOAT_EQ(p(), 700);
    EXPECT_TRUE(arrowActive("ListBackward"));
    EXPECT_FALSE(arrowActive("ListForward"));
}

TEST_F(Carousel, SceneFaultsAreLoggedAndLeaveTheListAlone) {
    open("CarouselFaults");
    h.seconds(kSettleTime);
    const std::string leftAlone = "; the list is left as it is";
    for (const std::string& line :
         {"Canvas/NoScroll/Content has no scroll view on its parent" + leftAlone,
          "Canvas/NoGrid/Content has no grid layout" + leftAlone,
          "Canvas/Lonely/Content needs at least two characters" + leftAlone,
          std::string(
              "Canvas/NoArrows/Content backwardButton is not set; that arrow keeps its look"),
          std::string(
              "Canvas/NoArrows/Content forwardButton is not set; that arrow keeps its look")})
        EXPECT_TRUE(Log::contains("ScrollRectSnapController: " + line)) << line;

    // Tapping the arrows of a list that was left alone does nothing.
    h.tap("Canvas/NoGridForward");
    h.tap("Canvas/LonelyForward");
    h.seconds(kSettleTime);
    EXPECT_EQ(h.node("Canvas/NoGrid/Content")->get<ScrollRectSnapController>()->currentCharacter,
              0);

    // Without arrows the list still arranges and settles.
    Node* content = h.node("Canvas/NoArrows/Content");
    EXPECT_FLOAT_EQ(content->localPosition().x, 700);
    EXPECT_EQ(content->get<ScrollRectSnapController>()->currentCharacter, 0);
}

}  // namespace
}  // namespace ff::test
