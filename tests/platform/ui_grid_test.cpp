// Grid layout: cells placed row by row from the top-left, inactive children
// skipped, the rectangle sized to fit, children added later placed too.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/headless/headless.h"
#include "platform/scene/node.h"
#include "platform/ui/grid_layout.h"
#include "support/test_support.h"

namespace ff::test {
namespace {

// A child's centre in its parent's units, from the parent's pivot.
Vec2 centreOf(const Node& n) {
    return n.localMatrix().apply(n.rectMin() + n.rectSize() * 0.5f);
}

class UiGrid : public ::testing::Test {
  protected:
    void SetUp() override {
        ASSERT_TRUE(h.load("UiGrid"));
        h.frames(1);
    }
    TempDir dir;
    Headless h{dir.path(), 1, assetRoots("platform/fixtures")};
};

TEST_F(UiGrid, CellsArePlacedAndTheRectangleFitsThem) {
    struct Case {
        const char* grid;
        Vec2 size;
        std::vector<std::pair<const char*, Vec2>> centres;
    } cases[] = {
        // Three 100 x 50 cells 10 apart in a row; the inactive child takes no cell.
        {"Row", {320, 50}, {{"A", {-110, 0}}, {"B", {0, 0}}, {"C", {110, 0}}}},
        // A column; a child's own pivot does not move its cell.
        {"Column", {100, 170}, {{"A", {0, 60}}, {"B", {0, 0}}, {"C", {0, -60}}}},
        // 330 wide holds three 100-unit cells 10 apart; five children make two rows.
        {"Flexible",
         {330, 210},
         {{"A", {-115, 55}},
          {"B", {-5, 55}},
          {"C", {105, 55}},
          {"D", {-115, -55}},
          {"E", {-5, -55}}}},
        {"Empty", {0, 0}, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.grid);
        Node* grid = h.node(std::string("Canvas/") + c.grid);
        ASSERT_NE(grid, nullptr);
        EXPECT_FLOAT_EQ(grid->rectSize().x, c.size.x);
        EXPECT_FLOAT_EQ(grid->rectSize().y, c.size.y);
        for (const auto& [name, centre] : c.centres) {
            SCOPED_TRACE(name);
            Node* cell = grid->child(name);
            Vec2 at = centreOf(*cell);
            EXPECT_NEAR(at.x, centre.x, 1e-3);
            EXPECT_NEAR(at.y, centre.y, 1e-3);
            EXPECT_EQ(cell->rectSize(), grid->get<GridLayout>()->cellSize);
        }
    }
}

TEST_F(UiGrid, ChildrenShownOrAddedLaterGetTheirCells) {
    Node* row = h.node("Canvas/Row");
    row->child("Off")->setActive(true);
    row->createChild("D");
    h.frames(1);
    EXPECT_FLOAT_EQ(row->rectSize().x, 5 * 100 + 4 * 10);
    EXPECT_NEAR(centreOf(*row->child("Off")).x, -110, 1e-3);  // second of five
    EXPECT_NEAR(centreOf(*row->child("D")).x, 220, 1e-3);
}

}  // namespace
}  // namespace ff::test
