// Animators: the three ways to play a state, transitions on bools and
// triggers, and clip events firing once per pass however long the frame.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <functional>

#include "anim_listener.h"
#include "platform/animation/animator.h"
#include "platform/base/log.h"
#include "platform/base/time.h"
#include "platform/headless/headless.h"
#include "platform/scene/node.h"
#include "platform/ui/image.h"
#include "support/test_support.h"

namespace ff::test {
namespace {

using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::IsEmpty;

class AnimPlay : public ::testing::Test {
  protected:
    void SetUp() override {
        AnimListener::registerType();
        AnimListener::heard().clear();
        Log::clear();
        ASSERT_TRUE(h.load("AnimDoor"));
        door = h.node("Door")->get<Animator>();
        drummer = h.node("Drummer")->get<Animator>();
    }
    // One frame; what the events called in it.
    std::vector<std::string> frame() {
        AnimListener::heard().clear();
        h.frames(1);
        return AnimListener::heard();
    }
    float doorX() { return h.node("Door")->localPosition().x; }
    float panelOpacity() { return h.node("Door/Panel")->get<Image>()->color.a; }

    TempDir dir;
    Headless h{dir.path(), 1, assetRoots("platform/fixtures"), 0.1f};
    Animator* door = nullptr;
    Animator* drummer = nullptr;
};

TEST_F(AnimPlay, EachPlayModeFromTheMiddleOfAState) {
    struct Case {
        const char* name;
        std::function<void(Animator&)> mode;
        const char* state;
        float normalized, x, opacity;  // at once
        const char* stateAfterAFrame;
        float xAfterAFrame;
    } cases[] = {
        {"play restarts it", [](Animator& a) { a.play("Opening"); }, "Opening", 0, 0, 1, "Opening",
         1},
        {"switchTo leaves it running", [](Animator& a) { a.switchTo("Opening"); }, "Opening", 0.5f,
         5, 0.5f, "Opening", 6},
        {"switchTo another state starts that", [](Animator& a) { a.switchTo("Rattle"); }, "Rattle",
         0, 5, 0.5f, "Rattle", 5},
        {"jumpToEnd shows the last frame", [](Animator& a) { a.jumpToEnd("Opening"); }, "Opening",
         1, 10, 0, "Open", 10},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        door->play("Opening");
        h.frames(5);
        ASSERT_NEAR(door->normalizedTime(), 0.5f, 1e-4f);
        c.mode(*door);
        EXPECT_EQ(door->currentStateName(), c.state);
        EXPECT_NEAR(door->normalizedTime(), c.normalized, 1e-4f);
        EXPECT_NEAR(doorX(), c.x, 1e-3f);
        EXPECT_NEAR(panelOpacity(), c.opacity, 1e-4f);
        // The end event of "Opening" fires for none of them: a jump skips it.
        EXPECT_THAT(frame(), IsEmpty());
        EXPECT_TRUE(door->isInState(c.stateAfterAFrame));
        EXPECT_NEAR(doorX(), c.xAfterAFrame, 1e-3f);
    }
    door->play("Ajar");
    EXPECT_EQ(door->currentStateName(), "Open");
    EXPECT_THAT(Log::texts().back(), HasSubstr("Animator on Door has no state 'Ajar'"));
}

TEST_F(AnimPlay, ATriggerTakesItsTransitionOnceAtTheNextFrame) {
    door->setTrigger("Knock");
    EXPECT_EQ(door->currentStateName(), "Closed");
    h.frames(1);
    EXPECT_EQ(door->currentStateName(), "Rattle");
    EXPECT_NEAR(door->normalizedTime(), 0.25f, 1e-4f);
    // Used up: the state runs on.
    h.frames(1);
    EXPECT_NEAR(door->normalizedTime(), 0.5f, 1e-4f);
    // Set again, it restarts the state it leads to.
    door->setTrigger("Knock");
    h.frames(1);
    EXPECT_NEAR(door->normalizedTime(), 0.25f, 1e-4f);

    door->setTrigger("Slam");
    EXPECT_THAT(Log::texts().back(), HasSubstr("Animator on Door has no trigger 'Slam'"));
}

TEST_F(AnimPlay, ABoolTakesItsTransitionFromItsStateOnly) {
    h.frames(1);
    EXPECT_EQ(door->currentStateName(), "Closed");
    door->setBool("IsOpen", true);
    EXPECT_TRUE(door->getBool("IsOpen"));
    h.frames(1);
    EXPECT_EQ(door->currentStateName(), "Opening");
    h.frames(10);
    // "Opening" has gone on to "Open"; the bool, still set, leads nowhere from there.
    EXPECT_EQ(door->currentStateName(), "Open");
    EXPECT_NEAR(door->normalizedTime(), 0.2f, 1e-3f);
    door->setBool("IsOpen", false);
    door->play("Closed");
    h.frames(2);
    EXPECT_EQ(door->currentStateName(), "Closed");
}

TEST_F(AnimPlay, EventsFireOncePerPassWithThreeTenthSecondFrames) {
    Time::setTimeScale(3);  // 0.3 s of animation per frame
    struct Case {
        const char* state;
        std::vector<std::vector<std::string>> frames;
    } cases[] = {
        // An event at the very end of a clip, reached by a frame that overshoots it.
        {"Door", {{}, {}, {}, {"Ping"}, {}, {}}},
        // One frame over three events: all of them, in time order.
        {"Drum", {{"Say a", "Say b", "Say c"}, {}}},
        // A looping clip of 0.1 s: three passes a frame.
        {"Tick", {{"Ping", "Ping", "Ping"}, {"Ping", "Ping", "Ping"}}},
        // The rest of the frame goes on in the next state.
        {"Chain", {{"Say chain", "Say a"}, {"Say b", "Say c"}, {}}},
        // An event that replays the animator cancels the rest of the frame's.
        {"Stopper", {{"Restart"}, {"Say a", "Say b", "Say c"}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.state);
        drummer->play(c.state);
        for (std::size_t i = 0; i < c.frames.size(); ++i)
            EXPECT_EQ(frame(), c.frames[i]) << "frame " << i;
    }
}

TEST_F(AnimPlay, AnInactiveAnimatorKeepsItsPlaceAndFiresNothing) {
    Time::setTimeScale(3);
    drummer->play("Door");
    frame();
    h.node("Drummer")->setActive(false);
    h.frames(5);
    h.engine().roots()[1]->setActive(true);
    EXPECT_NEAR(drummer->normalizedTime(), 0.3f, 1e-4f);
    EXPECT_THAT(frame(), IsEmpty());
    EXPECT_THAT(frame(), IsEmpty());
    EXPECT_THAT(frame(), ElementsAre("Ping"));
}

}  // namespace
}  // namespace ff::test
