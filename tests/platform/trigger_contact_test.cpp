// Trigger contacts: begin, stay once per physics step, end; ends on disabling,
// deactivating and destroying; callbacks that end contacts while they run.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <functional>

#include "platform/base/time.h"
#include "platform/headless/headless.h"
#include "platform/scene/node.h"
#include "platform/triggers/trigger_area.h"
#include "platform/triggers/trigger_world.h"
#include "support/test_support.h"
#include "trigger_journal.h"

namespace ff::test {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

class TriggerContacts : public ::testing::Test {
  protected:
    // The type is registered before the scene is loaded, so the loaded nodes can carry the
    // journal. The list is static and outlives a test, so it is emptied here as well.
    void SetUp() override {
        ContactJournal::registerType();
        ContactJournal::lines().clear();
        ASSERT_TRUE(h.load("TriggerPair"));
    }
    // Runs a frame of `seconds` and returns what it delivered.
    std::vector<std::string> frame(float seconds = Time::kDefaultPhysicsStep) {
        // Drops what was heard between frames, so the result holds this frame's calls alone.
        ContactJournal::lines().clear();
        h.engine().runFrame(seconds);
        return taken();
    }
    // What was delivered since the last frame.
    std::vector<std::string> taken() {
        // This must be a copy; a reference would be emptied by the next line.
        auto l = ContactJournal::lines();
        ContactJournal::lines().clear();
        return l;
    }
    void place(const char* path, float x) { h.node(path)->setLocalPosition({x, 0, 0}); }
    TriggerArea& area(const char* path) { return *h.node(path)->get<TriggerArea>(); }

    // Declared before the engine, whose initializer already uses the path.
    TempDir dir;
    Headless h{dir.path(), 1, assetRoots("platform/fixtures")};
};

TEST_F(TriggerContacts, BeginStayAndEndComeOncePerPhysicsStep) {
    // The box spans x in [-1, 1]; the ball has radius 0.5.
    struct Step {
        // They touch while the centres are less than 1 + 0.5 = 1.5 apart: 1.6 is outside and 1.4
        // inside. The first stay comes in the same step as the begin, and the step that ends a
        // contact brings no stay. The repeated last row shows that an end is not told twice.
        float ballX;
        std::vector<std::string> heard;
    } steps[] = {
        {1.6f, {}},
        {1.4f, {"Box begin Ball", "Ball begin Box", "Box stay Ball", "Ball stay Box"}},
        {0.0f, {"Box stay Ball", "Ball stay Box"}},
        {-1.4f, {"Box stay Ball", "Ball stay Box"}},
        {-1.6f, {"Box end Ball", "Ball end Box"}},
        {-1.6f, {}},
    };
    for (const Step& s : steps) {
        SCOPED_TRACE(s.ballX);
        place("Ball", s.ballX);
        EXPECT_EQ(frame(), s.heard);
    }
}

// An empty list of contact layers means listening for all of them.
struct LayerCase {
    const char* name;
    const char* boxLayer;
    std::vector<std::string> boxListens;
    const char* ballLayer;
    std::vector<std::string> ballListens;
    bool contact;
};

// Joins the fixture with the parameter, so the parameterized test can use its helpers and scene.
class TriggerLayers : public TriggerContacts, public ::testing::WithParamInterface<LayerCase> {};

TEST_P(TriggerLayers, AContactNeedsOneSideListeningForTheOthersLayer) {
    const LayerCase& c = GetParam();
    auto setLayer = [&](const char* path, const char* layer, const std::vector<std::string>& l) {
        TriggerArea& a = area(path);
        a.layer = layer;
        a.contactLayers = l;
        a.setEnabled(false);  // the layers are taken when the area is enabled
        a.setEnabled(true);
    };
    setLayer("Box", c.boxLayer, c.boxListens);
    setLayer("Ball", c.ballLayer, c.ballListens);
    place("Ball", 0);
    const bool heard = !frame().empty();
    EXPECT_EQ(heard, c.contact);
    // Asks the world directly too, so a contact that exists but is not reported would be noticed.
    EXPECT_EQ(h.engine().system<TriggerWorld>()->touching(area("Box"), area("Ball")), c.contact);
}

// In the fourth case the box listens for "Trash" while the ball listens for "Net" alone. One
// willing side is enough, and both sides then hear the contact.
INSTANTIATE_TEST_SUITE_P(
    Cases, TriggerLayers,
    ::testing::Values(
        LayerCase{"BothListenForAll", "Default", {}, "Default", {}, true},
        LayerCase{"NeitherListensForTheOther", "Fish", {"Default"}, "Fish", {"Default"}, false},
        LayerCase{"OneListensForAll", "Fish", {"Default"}, "Trash", {}, true},
        LayerCase{"OneListensForTheOther", "Fish", {"Trash"}, "Trash", {"Net"}, true},
        LayerCase{"UnrelatedLayers", "A", {"B"}, "C", {"D"}, false}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(TriggerContacts, StaysFollowPhysicsStepsNotFrames) {
    place("Ball", 0);
    // Takes up the begins, so the counts below consist of stays.
    frame();
    // A long frame runs five physics steps, a short one may run none.
    EXPECT_EQ(frame(0.1f).size(), 10u);
    // Time left over is carried along: 0.01 s is half a physics step, so the first short frame
    // runs none and the second completes one. Before that, 0.1 s made five steps with two lines
    // each, hence 10.
    EXPECT_THAT(frame(0.01f), IsEmpty());
    EXPECT_THAT(frame(0.01f), ElementsAre("Box stay Ball", "Ball stay Box"));
}

TEST_F(TriggerContacts, EndsBeforeBeginsWhenAnAreaMovesOnToAnother) {
    // At 1.2 the ball is within 1.5 of the box, so they are in contact before the move.
    place("Ball", 1.2f);
    place("Pebble", 3);
    frame();
    // The ball leaves the box and meets the pebble in one step.
    place("Ball", 3);
    // A step delivers its ends first, then its begins, then its stays, so a listener has let go of
    // the old area before it hears of the new one.
    EXPECT_THAT(frame(), ElementsAre("Box end Ball", "Ball end Box", "Ball begin Pebble",
                                     "Pebble begin Ball", "Ball stay Pebble", "Pebble stay Ball"));
}

TEST_F(TriggerContacts, ReshapingAnAreaKeepsItsContacts) {
    place("Ball", 0.9f);
    frame();
    // A change of size or angle must not show as an end followed by a new begin while the two
    // still overlap.
    area("Box").size = {3, 2};
    h.node("Box")->setLocalEulerAngles({0, 0, 30});
    EXPECT_THAT(frame(), ElementsAre("Box stay Ball", "Ball stay Box"));
    // Even towards a corner the small box reaches about 0.14, and with the ball's radius 0.64,
    // which is less than the distance of 0.9.
    area("Box").size = {0.2f, 0.2f};
    EXPECT_THAT(frame(), ElementsAre("Box end Ball", "Ball end Box"));
}

TEST_F(TriggerContacts, EndingAnAreaOutsideAStepDeliversItsEndsAtOnce) {
    struct Case {
        const char* name;
        std::function<void(Node&)> end, restart;
    } cases[] = {
        {"area disabled", [](Node& n) { n.get<TriggerArea>()->setEnabled(false); },
         [](Node& n) { n.get<TriggerArea>()->setEnabled(true); }},
        {"node deactivated", [](Node& n) { n.setActive(false); },
         [](Node& n) { n.setActive(true); }},
    };
    Node* ball = h.node("Ball");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        place("Ball", 0);
        frame();
        c.end(*ball);
        // No frame has run since the area was ended; the lines are already there.
        EXPECT_THAT(taken(), ElementsAre("Box end Ball", "Ball end Box"));
        EXPECT_THAT(frame(), IsEmpty());
        c.restart(*ball);
        EXPECT_THAT(frame(), ElementsAre("Box begin Ball", "Ball begin Box", "Box stay Ball",
                                         "Ball stay Box"));
        // Moves the ball away and uses up the ends, so the next case starts without a contact.
        place("Ball", 10);
        frame();
    }
}

TEST_F(TriggerContacts, ADestroyedNodeEndsItsContactsAtTheEndOfTheFrame) {
    place("Ball", 0);
    frame();
    // Destroying takes effect at the end of the frame, unlike disabling, which ends the contacts
    // at once.
    h.node("Ball")->destroy();
    // Still there for this frame's step; gone at its end.
    EXPECT_THAT(frame(),
                ElementsAre("Box stay Ball", "Ball stay Box", "Box end Ball", "Ball end Box"));
    EXPECT_THAT(frame(), IsEmpty());
    EXPECT_EQ(h.engine().system<TriggerWorld>()->contactCount(), 0u);
}

TEST_F(TriggerContacts, ACallbackDisablingAnAreaGetsItsEndAfterItReturns) {
    // Both sit within reach of the box on opposite sides, so one step has two contacts to deliver.
    place("Ball", 0.8f);
    place("Pebble", -0.8f);
    // As a sponge does with a stain it has just finished.
    h.node("Box")->get<ContactJournal>()->then = [&](const std::string& what, TriggerArea& other) {
        if (what == "stay" && other.name() == "Ball") {
            other.setEnabled(false);
            ContactJournal::lines().push_back("(disabled)");
        }
    };
    // The ball still hears its own stay after it was disabled, and the pebble's stays go on
    // undisturbed. The ends wait until the stays of this step are through, so no contact is closed
    // in the middle of a delivery.
    EXPECT_THAT(frame(),
                ElementsAre("Box begin Ball", "Ball begin Box", "Box begin Pebble",
                            "Pebble begin Box", "Box stay Ball", "(disabled)", "Ball stay Box",
                            "Box stay Pebble", "Pebble stay Box", "Box end Ball", "Ball end Box"));
    EXPECT_THAT(frame(), ElementsAre("Box stay Pebble", "Pebble stay Box"));
}

TEST_F(TriggerContacts, ABeginThatEndsAnotherContactLeavesNoStayForIt) {
    place("Ball", 0.8f);
    place("Pebble", -0.8f);
    // The ball's begin comes before the pebble's is delivered, so the pebble is switched off
    // before anyone has heard of it.
    h.node("Ball")->get<ContactJournal>()->then = [&](const std::string& what, TriggerArea&) {
        if (what == "begin") h.node("Pebble")->setActive(false);
    };
    // With no begin told for the pebble, there is no stay and no end for it either.
    EXPECT_THAT(frame(),
                ElementsAre("Box begin Ball", "Ball begin Box", "Box stay Ball", "Ball stay Box"));
}

TEST_F(TriggerContacts, AreasOnOneNodeDoNotTouchButParentAndChildDo) {
    Node* box = h.node("Box");
    // The second area lies on the box's own node, so the two must not report each other.
    box->add<TriggerArea>();
    Node* child = box->createChild("Child");
    child->add<TriggerArea>();
    child->add<ContactJournal>();
    // One contact for each of the box node's two areas.
    EXPECT_THAT(frame(), ElementsAre("Box begin Child", "Child begin Box", "Box begin Child",
                                     "Child begin Box", "Box stay Child", "Child stay Box",
                                     "Box stay Child", "Child stay Box"));
}

TEST_F(TriggerContacts, AnAreasBodyHearsItsContactsAsItsOwn) {
    // Out of reach, so the ball adds no lines.
    place("Ball", 5);
    Node* tool = h.engine().createNode("Tool");
    // The tool itself is far from the box; setPosition below puts the blade at the world's origin
    // regardless of its parent.
    tool->setLocalPosition({20, 0, 0});
    tool->add<ContactJournal>();
    Node* blade = tool->createChild("Blade");
    // The body decides who hears the contact, not what it is called: the tool's journal gets the
    // calls, while the box is still told of the area on "Blade".
    blade->add<TriggerArea>()->body = tool;
    blade->setPosition({0, 0, 0});
    EXPECT_THAT(frame(), ElementsAre("Box begin Blade", "Tool begin Box", "Box stay Blade",
                                     "Tool stay Box"));
    blade->get<TriggerArea>()->setEnabled(false);
    EXPECT_THAT(taken(), ElementsAre("Box end Blade", "Tool end Box"));
}

}  // namespace
}  // namespace ff::test
