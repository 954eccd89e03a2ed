// The frame's fixed order, the life cycle, routines and scheduled calls.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "platform/base/log.h"
#include "platform/headless/headless.h"
#include "platform/scene/engine.h"
#include "platform/scene/node.h"
#include "recorder.h"
#include "support/test_support.h"

namespace ff::test {
namespace {

using ::testing::ElementsAre;

// One object in both roles, so that the engine's systems and its front end write to the same
// journal as the recorders, and a single list shows their order against each other.
class Probe : public EngineSystem, public FrontEnd {
  public:
    void physicsStep(Engine&) override { journal().push_back("system:physics"); }
    void touch(Engine&) override { journal().push_back("system:touch"); }
    void animate(Engine&) override { journal().push_back("system:animate"); }
    void frameEnd(Engine&) override { journal().push_back("system:frameEnd"); }
    void pollInput(Engine&) override { journal().push_back("frontend:input"); }
    void draw(Engine&) override { journal().push_back("frontend:draw"); }
};

// Gives each test an engine with frames of 0.02 s, which is also the length of one physics step,
// so one frame makes one step. The tests label recorders, clear the journal once the set-up noise
// is in it, run frames and compare what was written.
class EngineFrame : public ::testing::Test {
  protected:
    // The journal outlives a test, so it starts empty here. Registration gives the recorder's
    // methods and routines the names by which tests start and stop them.
    void SetUp() override {
        TestRecorder::registerType();
        journal().clear();
    }
    // The label is set only after add() returns, so whatever is written during add() lacks it.
    // Tests clear the journal afterwards, or add to an inactive node, where creation is still to
    // come.
    TestRecorder* addRecorder(Node* n, const std::string& label) {
        auto* r = n->add<TestRecorder>();
        r->label = label;
        return r;
    }
    TempDir dir;
    Headless h{dir.path(), 1, assetRoots("platform/fixtures"), 0.02f};
};

TEST_F(EngineFrame, StepsRunInTheirFixedOrder) {
    auto probe = std::make_unique<Probe>();
    // Taken before the move, since the engine owns the probe afterwards and the front end is set
    // by plain pointer.
    Probe* p = probe.get();
    h.engine().addSystem(std::move(probe));
    h.engine().setFrontEnd(p);
    Node* n = h.engine().createNode("A");
    TestRecorder* a = addRecorder(n, "a");
    a->noteFrames = true;
    a->schedule(&TestRecorder::Ping, 0);
    a->startRoutine("Steps");
    a->startRoutine("Waiter", 0.0f);
    // Drops the lines from creating and enabling the recorder and from the routines, which already
    // ran up to their first wait.
    journal().clear();

    h.frames(1);
    // A wait resumes at its own place in the frame. Ping and Waiter, both with delay 0, come in
    // this first frame after the components' frame calls, and Steps moves on twice, after the
    // frame pass and again after drawing.
    EXPECT_THAT(journal(),
                ElementsAre("frontend:input", "a:start", "a:physics", "system:physics",
                            "system:touch", "a:frame", "a:Ping", "a:waiter ends",
                            "a:steps after next frame", "system:animate", "frontend:draw",
                            "a:steps after end of frame", "system:frameEnd"));
    journal().clear();
    h.frames(1);
    // Steps began waiting for a physics step when this frame's predecessor was past its physics,
    // so it resumes only now. Start, Ping and Waiter were one-time events and do not return.
    EXPECT_THAT(journal(), ElementsAre("frontend:input", "a:physics", "system:physics",
                                       "a:steps after physics step", "system:touch", "a:frame",
                                       "system:animate", "frontend:draw", "system:frameEnd"));
    // The engine owns the probe as a system, so the front end pointer is withdrawn before the
    // engine is torn down.
    h.engine().setFrontEnd(nullptr);
}

TEST_F(EngineFrame, CreationsOfNodesActivatedTogetherComeBeforeAnyStart) {
    Node* group = h.engine().createNode("Group");
    // Must precede the recorders: on an inactive node their creation is put off, and they have
    // their labels by the time it happens.
    group->setActive(false);
    addRecorder(group->createChild("One"), "one");
    addRecorder(group->createChild("Two"), "two");
    journal().clear();
    // Creates and enables one component after the other before it returns; the starts wait for the
    // next frame, when both nodes are ready.
    group->setActive(true);
    h.frames(1);
    EXPECT_THAT(journal(), ElementsAre("one:create", "one:enable", "two:create", "two:enable",
                                       "one:start", "two:start"));
}

TEST_F(EngineFrame, CreationWaitsUntilTheNodeIsFirstActive) {
    ASSERT_TRUE(h.load("CoreBasic"));
    EXPECT_EQ(std::count(journal().begin(), journal().end(), "inner:create"), 0);
    h.frames(1);
    Node* hidden = h.engine().roots()[0]->child("Hidden");
    hidden->setActive(true);
    // No frame has run since setActive(), so creation and enabling happen inside that call.
    EXPECT_EQ(journal().back(), "inner:enable");
    hidden->setActive(false);
    // A second activation enables again but does not create again, hence the counts of 1 and 2
    // below.
    hidden->setActive(true);
    EXPECT_EQ(std::count(journal().begin(), journal().end(), "inner:create"), 1);
    EXPECT_EQ(std::count(journal().begin(), journal().end(), "inner:enable"), 2);
}

TEST(EngineWait, ResumesInTheFirstFrameAtOrAfterItsTime) {
    TestRecorder::registerType();
    TempDir dir;
    // Needs its own frame length, so the test does without the fixture and registers the recorder
    // and clears the journal itself. A sixtieth has no exact float, yet the wait must end in frame
    // 30 and not slip to frame 31.
    Headless sixty(dir.path(), 1, assetRoots(), 1.0f / 60);
    Node* n = sixty.engine().createNode("N");
    TestRecorder* r = n->add<TestRecorder>();
    r->label = "r";
    journal().clear();
    r->startRoutine("Waiter", 0.5f);
    // Eager: the body ran up to its first wait inside startRoutine.
    EXPECT_EQ(journal().back(), "r:waiter begins");
    sixty.frames(29);  // 0.483 s
    EXPECT_NE(journal().back(), "r:waiter ends");
    sixty.frames(1);  // 0.5 s
    EXPECT_EQ(journal().back(), "r:waiter ends");
}

TEST_F(EngineFrame, FrameTimeIsClampedAndScaled) {
    // The half second is cut to 0.1 s, which holds 0.1 / 0.02 = 5 physics steps.
    h.engine().runFrame(0.5f);
    EXPECT_FLOAT_EQ(h.engine().clock().delta, 0.1f);
    EXPECT_EQ(h.engine().clock().physicsSteps, 5);
    h.engine().clock().scale = 0.5f;
    h.engine().runFrame(0.08f);
    EXPECT_FLOAT_EQ(h.engine().clock().delta, 0.04f);
    // The count is a running total: 0.08 s at half scale is 0.04 s, two steps on top of the
    // earlier five.
    EXPECT_EQ(h.engine().clock().physicsSteps, 7);
}

TEST_F(EngineFrame, StoppingRoutines) {
    Node* n = h.engine().createNode("N");
    TestRecorder* r = addRecorder(n, "r");
    // ends tells whether the routine outlives the stop. Disabling the component lets it go on;
    // deactivating its node ends it.
    struct Case {
        const char* what;
        std::function<void()> stop;
        bool ends;
    };
    const Case cases[] = {
        {"stop by name", [&] { r->stopRoutine("Waiter"); }, false},
        {"stop another name", [&] { r->stopRoutine("Steps"); }, true},
        {"stop all", [&] { r->stopAllRoutines(); }, false},
        {"disable the component", [&] { r->setEnabled(false); }, true},
        {"deactivate the node", [&] { n->setActive(false); }, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Undoes what the previous case switched off. The journal is cleared only after that, so
        // these calls leave no lines in it.
        n->setActive(true);
        r->setEnabled(true);
        journal().clear();
        r->startRoutine("Waiter", 0.1f);
        EXPECT_TRUE(r->isRoutineRunning("Waiter"));
        c.stop();
        // For the last case: switching the node on again must not revive the routine.
        n->setActive(true);
        // 0.2 s, twice the wait, so a routine that was left alone has surely ended.
        h.frames(10);
        EXPECT_EQ(journal().back() == "r:waiter ends", c.ends);
        // Leaves nothing running that could write into the next case's journal.
        r->stopAllRoutines();
    }
}

TEST_F(EngineFrame, ARoutineMayDeactivateItsOwnNode) {
    struct SelfStopper : Component {
        int after = 0;
        Routine Run() {
            co_await nextFrame();
            // The routine is on the stack while it is being ended, so its body runs on to the next
            // co_await: the first increment happens, the second never does. Destroying it at once
            // would pull the frame from under running code.
            node()->setActive(false);  // ends this very routine
            ++after;
            co_await nextFrame();
            ++after;
        }
    };
    Node* n = h.engine().createNode("N");
    auto* s = n->add<SelfStopper>();
    // Runs up to the first nextFrame() at once; the first of the three frames then reaches the
    // deactivation.
    s->startRoutine(s->Run(), "Run");
    h.frames(3);
    EXPECT_EQ(s->after, 1);
    EXPECT_EQ(h.engine().routineCount(), 0u);
}

TEST_F(EngineFrame, ScheduledCalls) {
    Node* n = h.engine().createNode("N");
    TestRecorder* r = addRecorder(n, "r");
    // Gets the recorder's start out of the way, so the journal below holds only calls.
    h.frames(1);
    journal().clear();

    r->schedule(&TestRecorder::Ping, 0.1f);
    h.frames(4);  // 0.08 s
    EXPECT_TRUE(journal().empty());
    h.frames(1);  // 0.1 s
    EXPECT_THAT(journal(), ElementsAre("r:Ping"));

    journal().clear();
    r->schedule(&TestRecorder::Ping, 0.04f);
    r->schedule(&TestRecorder::Ping, 0.06f);
    // Takes away both pending calls, not just the next one; the five frames, 0.1 s, pass both due
    // times.
    r->cancelScheduled();
    h.frames(5);
    EXPECT_TRUE(journal().empty());

    r->schedule(&TestRecorder::Ping, 0.04f);
    // Deactivating drops the pending call for good: activating again does not bring it back, and
    // no Ping shows up in the 0.1 s that follow.
    n->setActive(false);
    n->setActive(true);
    h.frames(5);
    EXPECT_THAT(journal(), ElementsAre("r:disable", "r:enable"));
    EXPECT_FALSE(r->isScheduled(&TestRecorder::Ping));
}

TEST_F(EngineFrame, AScheduledMemberRunsByItsRegisteredNameAndAnUnregisteredOneIsReported) {
    struct Base : Component {
        std::vector<std::string> calls;
        void Hop() { calls.push_back("Hop"); }
        void Unlisted() { calls.push_back("Unlisted"); }
        // The registered name differs from the member's on purpose, so a lookup that relied on the
        // C++ name would fail. Unlisted is left out to provoke the report.
        static void describe(TypeInfo<Base>& t) { t.method("HopLater", &Base::Hop); }
    };
    struct Derived : Base {
        static void describe(TypeInfo<Derived>&) {}
    };
    Registry::instance().add<Base>("TestHopBase");
    // Naming Base as the parent lets Derived, which registers nothing itself, find HopLater.
    Registry::instance().add<Derived, Base>("TestHopDerived");
    auto* d = h.engine().createNode("N")->add<Derived>();
    h.frames(1);
    Log::clear();

    d->schedule(&Derived::Hop, 0.02f);
    // Reported under the component's own type and not queued, so only Hop runs in the frame below.
    d->schedule(&Derived::Unlisted, 0.02f);
    EXPECT_TRUE(d->isScheduledByName("HopLater"));
    EXPECT_FALSE(d->isScheduled(&Base::Unlisted));
    EXPECT_TRUE(
        Log::contains("TestHopDerived schedules a method that its describe() does not register"));
    h.frames(1);
    EXPECT_THAT(d->calls, ElementsAre("Hop"));
}

TEST_F(EngineFrame, ARoutineStartsAndStopsByItsMemberAndAnUnregisteredOneIsReported) {
    struct Hidden : Component {
        Routine Sneak() { co_return; }
        static void describe(TypeInfo<Hidden>&) {}
    };
    Registry::instance().add<Hidden>("TestHidden");
    TestRecorder* r = addRecorder(h.engine().createNode("R"), "r");
    auto* hidden = h.engine().createNode("H")->add<Hidden>();
    h.frames(1);
    journal().clear();
    Log::clear();

    // Started by member and looked up by name, so both forms must lead to the same routine. It
    // writes its first line before startRoutine() returns, and the stop then holds back the line
    // due at 0.04 s.
    r->startRoutine(&TestRecorder::Waiter, 0.04f);
    EXPECT_TRUE(r->isRoutineRunning("Waiter"));
    r->stopRoutine(&TestRecorder::Waiter);
    h.frames(3);
    EXPECT_THAT(journal(), ElementsAre("r:waiter begins"));

    hidden->startRoutine(&Hidden::Sneak);
    EXPECT_TRUE(Log::contains("TestHidden starts a routine that its describe() does not register"));
    EXPECT_EQ(h.engine().routineCount(), 0u);
}

TEST_F(EngineFrame, AMethodNameTheTypeLacksWarnsOncePerTypeAndName) {
    struct Other : Component {
        static void describe(TypeInfo<Other>&) {}
    };
    Registry::instance().add<Other>("TestOther");
    TestRecorder* r = addRecorder(h.engine().createNode("R"), "r");
    auto* o = h.engine().createNode("O")->add<Other>();
    h.frames(1);
    Log::clear();
    journal().clear();
    // Five uses of Pong follow on two types, but only two warnings: one for each pair of type and
    // name. Pang is another name and gets its own.
    r->scheduleByName("Pong", 0.01f);
    r->scheduleByName("Pong", 0.02f);
    EXPECT_FALSE(r->isScheduledByName("Pong"));
    EXPECT_FALSE(r->call("Pong"));
    EXPECT_FALSE(r->call("Pang"));
    EXPECT_FALSE(o->call("Pong"));
    EXPECT_FALSE(o->callIfPresent("Pung")) << "the quiet form says nothing";
    h.frames(3);
    EXPECT_THAT(Log::texts(),
                ElementsAre("TestRecorder has no method Pong", "TestRecorder has no method Pang",
                            "TestOther has no method Pong"));
    EXPECT_TRUE(journal().empty());
}

TEST_F(EngineFrame, DueCallsRunEarliestFirstAndCallsMadeAtOnceInTheirOrder) {
    TestRecorder* x = addRecorder(h.engine().createNode("X"), "x");
    TestRecorder* a = addRecorder(h.engine().createNode("A"), "a");
    TestRecorder* b = addRecorder(h.engine().createNode("B"), "b");
    h.frames(1);
    journal().clear();
    // x runs first and leaves a gap in front of the other two.
    x->schedule(&TestRecorder::Ping, 0.02f);
    // Both are due at 0.04 s, so they run in the order of these two calls.
    a->schedule(&TestRecorder::Ping, 0.04f);
    b->schedule(&TestRecorder::Ping, 0.04f);
    h.frames(2);
    // From 0.04 s on, b is due at 0.055 s and a at 0.05 s. Both fall into the frame that ends at
    // 0.06 s, where a goes first although b was scheduled first.
    b->schedule(&TestRecorder::Ping, 0.015f);
    a->schedule(&TestRecorder::Ping, 0.01f);
    h.frames(1);
    EXPECT_THAT(journal(), ElementsAre("x:Ping", "a:Ping", "b:Ping", "a:Ping", "b:Ping"));
}

TEST_F(EngineFrame, CallsOfACancelledOrDestroyedOwnerNeverRun) {
    struct Canceller : Component {
        Component* victim = nullptr;
        void Cancel() {
            journal().push_back("cancel");
            victim->cancelScheduled();
        }
        static void describe(TypeInfo<Canceller>& t) { t.method("Cancel", &Canceller::Cancel); }
    };
    Registry::instance().add<Canceller>("TestCanceller");
    auto* k = h.engine().createNode("K")->add<Canceller>();
    TestRecorder* v = addRecorder(h.engine().createNode("V"), "v");
    Node* gone = h.engine().createNode("Gone");
    TestRecorder* g = addRecorder(gone, "gone");
    k->victim = v;
    h.frames(1);
    journal().clear();

    // Due at 0.01 s and the victim's Ping at 0.015 s, so the first frame of 0.02 s finds both due.
    // The cancel must still reach a call that the running pass has already found due.
    k->schedule(&Canceller::Cancel, 0.01f);
    v->schedule(&TestRecorder::Ping, 0.015f);  // due in the same pass, after the cancel
    g->schedule(&TestRecorder::Ping, 0.03f);   // its node goes at the end of the first frame
    gone->destroy();
    h.frames(2);
    EXPECT_THAT(journal(), ElementsAre("cancel", "gone:disable", "gone:destroy"));
    EXPECT_FALSE(v->isScheduled(&TestRecorder::Ping));

    journal().clear();
    // Cancelling removes the calls pending at that moment and leaves no mark on the component.
    v->schedule(&TestRecorder::Ping, 0.02f);  // made after the cancel: it stands
    EXPECT_TRUE(v->isScheduled(&TestRecorder::Ping));
    h.frames(1);
    EXPECT_THAT(journal(), ElementsAre("v:Ping"));
}

TEST_F(EngineFrame, AScheduledCallMadeInsideTheScheduledPassWaitsForTheNextPass) {
    // Reschedules itself with no delay. Were the new call taken up in the same pass, that pass
    // would never finish; instead three frames give exactly three calls.
    struct Chain : Component {
        int calls = 0;
        void Again() {
            ++calls;
            schedule(&Chain::Again, 0);
        }
        static void describe(TypeInfo<Chain>& t) { t.method("Again", &Chain::Again); }
    };
    Registry::instance().add<Chain>("TestChain");
    auto* c = h.engine().createNode("N")->add<Chain>();
    c->schedule(&Chain::Again, 0);
    h.frames(3);
    EXPECT_EQ(c->calls, 3);
}

TEST_F(EngineFrame, PhysicsStepsReachWhoeverUsesThemWhenever) {
    // Being unregistered, it shows that overriding onPhysicsStep() is enough to be stepped, with
    // no entry in the registry.
    struct Stepper : Component {  // unknown to the registry
        int steps = 0;
        void onPhysicsStep() override { ++steps; }
    };
    Node* n = h.engine().createNode("N");
    // Frames without anyone to step come first, so the engine must notice a stepper that joins
    // later.
    h.frames(2);  // nobody to step
    auto* s = n->add<Stepper>();
    h.frames(3);
    EXPECT_EQ(s->steps, 3);
    n->destroy();
    // Destruction takes effect at the end of a frame, so this one removes the last stepper before
    // a new one of another type arrives.
    h.frames(1);

    TestRecorder* r = addRecorder(h.engine().createNode("M"), "m");
    r->noteFrames = true;
    h.frames(1);
    journal().clear();
    h.frames(1);
    EXPECT_THAT(journal(), ElementsAre("m:physics", "m:frame"));
}

TEST_F(EngineFrame, PauseAndFocusReachEveryLiveComponent) {
    ASSERT_TRUE(h.load("CoreBasic"));
    h.frames(1);
    journal().clear();
    // Both notices are delivered within the call, with no frame between. The scene's hidden
    // component was never created and is absent from the list.
    h.pause(true);
    h.focus(false);
    EXPECT_THAT(journal(), ElementsAre("mover:pause", "keeper:pause", "mover:blur", "keeper:blur"));
}

}  // namespace
}  // namespace ff::test
