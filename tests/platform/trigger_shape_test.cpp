// Where a trigger area lies: offsets, turned, scaled, mirrored and skewed
// nodes, circles and UI rectangles. The point test and the physics contacts
// must agree, so every point is also probed with a tiny area.
#include <gtest/gtest.h>

#include <functional>
#include <utility>
#include <vector>

#include "platform/headless/headless.h"
#include "platform/scene/node.h"
#include "platform/triggers/trigger_area.h"
#include "platform/triggers/trigger_world.h"
#include "support/test_support.h"

namespace ff::test {
namespace {

// Size and offset are in the node's own units, so the node's turn, scale and mirroring apply to
// both.
TriggerArea* boxOn(Node* n, Vec2 size, Vec2 offset = {0, 0}) {
    auto* a = n->add<TriggerArea>();
    a->size = size;
    a->offset = offset;
    return a;
}

TEST(TriggerShape, PointsInsideAgreeWithContacts) {
    struct Case {
        const char* name;
        std::function<TriggerArea*(Engine&)> make;
        std::vector<std::pair<Vec2, bool>> points;
    } cases[] = {
        {"box with an offset",
         [](Engine& e) {
             Node* n = e.createNode("N");
             n->setLocalPosition({5, 5, 0});
             // The centre is at (6, 5), so the box covers x from 5 to 7 and y from 4.5 to 5.5.
             return boxOn(n, {2, 1}, {1, 0});
         },
         {{{6.9f, 5.4f}, true}, {{7.1f, 5}, false}, {{4.9f, 5}, false}, {{6, 5.6f}, false}}},
        {"turned box",
         [](Engine& e) {
             Node* n = e.createNode("N");
             n->setLocalEulerAngles({0, 0, 90});
             // The quarter turn swaps the sides: the box now reaches 0.5 in x and 1 in y.
             return boxOn(n, {2, 1});
         },
         {{{0, 0.9f}, true}, {{0.4f, -0.9f}, true}, {{0.9f, 0}, false}}},
        {"circle on a stretched node takes the larger scale",
         [](Engine& e) {
             Node* n = e.createNode("N");
             // A circle stays round instead of becoming an ellipse. The point 0.9 up is inside
             // although y is halved, and (0.8, 0.8), about 1.13 away, is outside.
             n->setLocalScale({2, 0.5f, 1});
             auto* a = n->add<TriggerArea>();
             a->shape = TriggerArea::Shape::Circle;
             return a;
         },
         {{{0.9f, 0}, true}, {{0, 0.9f}, true}, {{0.8f, 0.8f}, false}}},
        {"mirrored box",
         [](Engine& e) {
             Node* n = e.createNode("N");
             // The mirroring moves the offset too, from 2 to -2.
             n->setLocalScale({-1, 1, 1});
             return boxOn(n, {1, 1}, {2, 0});
         },
         {{{-2, 0}, true}, {{2, 0}, false}}},
        {"box turned under a stretched parent is a rhombus",
         [](Engine& e) {
             Node* parent = e.createNode("P");
             // The turned square has its corners 0.71 from the centre, and the parent stretches x
             // to 1.41. A point is inside if |x| / 1.41 + |y| / 0.71 is at most 1: (0.5, 0.3)
             // gives 0.78, (0.8, 0.5) gives 1.27.
             parent->setLocalScale({2, 1, 1});
             Node* n = parent->createChild("N");
             n->setLocalEulerAngles({0, 0, 45});
             return boxOn(n, {1, 1});
         },
         {{{1.3f, 0}, true}, {{0, 0.65f}, true}, {{0.5f, 0.3f}, true}, {{0.8f, 0.5f}, false}}},
        {"UI area follows its rectangle",
         [](Engine& e) {
             Node* n = e.createNode("N");
             n->enableRect();
             n->rect().pivot = {0, 0};
             n->rect().sizeDelta = {200, 100};
             auto* a = boxOn(n, {1, 1});
             // The rectangle now replaces the size of 1 by 1. With the pivot in the lower-left
             // corner it runs from (0, 0) to (200, 100).
             a->useRect = true;
             return a;
         },
         {{{199, 99}, true}, {{-1, 50}, false}, {{201, 50}, false}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TempDir dir;
        Headless h(dir.path());
        TriggerArea* area = c.make(h.engine());
        for (auto [point, inside] : c.points) {
            SCOPED_TRACE(testing::Message() << point.x << ", " << point.y);
            EXPECT_EQ(area->containsWorldPoint(point), inside);
            Node* probe = h.engine().createNode("Probe");
            probe->setLocalPosition({point.x, point.y, 0});
            auto* dot = probe->add<TriggerArea>();
            dot->shape = TriggerArea::Shape::Circle;
            // Small enough to act as a point, yet not zero, since an area without extent touches
            // nothing.
            dot->radius = 0.001f;
            // The world finds contacts in a physics step, so the probe needs one before it can be
            // asked about.
            h.engine().runFrame(Time::kDefaultPhysicsStep);
            EXPECT_EQ(h.engine().system<TriggerWorld>()->touching(*area, *dot), inside);
            probe->destroy();
            // Runs the destruction to its end, so the old probe is gone before the next point is
            // tried.
            h.frames(1);
        }
    }
}

TEST(TriggerShape, AnAreaWithoutExtentTouchesNothing) {
    TempDir dir;
    Headless h(dir.path());
    Node* flat = h.engine().createNode("Flat");
    // The line lies wholly within the 4 by 4 box, so its missing height alone keeps them from
    // touching.
    TriggerArea* line = boxOn(flat, {2, 0});
    Node* other = h.engine().createNode("Other");
    TriggerArea* box = boxOn(other, {4, 4});
    h.engine().runFrame(Time::kDefaultPhysicsStep);
    EXPECT_FALSE(h.engine().system<TriggerWorld>()->touching(*line, *box));
    EXPECT_FALSE(line->containsWorldPoint({0, 0}));
    // Given a height it touches.
    line->size = {2, 0.5f};
    // The new size is picked up by the next step, without disabling and enabling the area.
    h.engine().runFrame(Time::kDefaultPhysicsStep);
    EXPECT_TRUE(h.engine().system<TriggerWorld>()->touching(*line, *box));
}

}  // namespace
}  // namespace ff::test
