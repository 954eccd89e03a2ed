/*
 * Turns life-cycle calls, frames and the stopping points of two coroutines into "label:event"
 * lines, all appended through note() to one journal that the recorders in a process share.
 */
#include "recorder.h"

namespace ff::test {

// Built on first use and kept until the program ends, so lines from an earlier test stay until
// somebody clears them.
std::vector<std::string>& journal() {
    static std::vector<std::string> j;
    return j;
}

void TestRecorder::describe(TypeInfo<TestRecorder>& t) {
    t.field("label", &TestRecorder::label)
        .field("target", &TestRecorder::target)
        .field("keep", &TestRecorder::keep)
        .field("noteFrames", &TestRecorder::noteFrames)
        .method("Ping", &TestRecorder::Ping)
        .method("Say", &TestRecorder::Say)
        .routine("Waiter", &TestRecorder::Waiter)
        .routine("Steps", &TestRecorder::Steps);
}

void TestRecorder::registerType() {
    Registry::instance().add<TestRecorder>("TestRecorder");
}

void TestRecorder::onCreate() {
    note("create");
    // keep is read only here, so setting it after creation has no effect.
    if (keep) node()->keepAlive();
}

void TestRecorder::onFrame() {
    // Counted even while noteFrames is off.
    ++frames;
    if (noteFrames) note("frame");
}

Routine TestRecorder::Waiter(float seconds) {
    note("waiter begins");
    co_await wait(seconds);
    note("waiter ends");
}

Routine TestRecorder::Steps() {
    note("steps 0");
    co_await nextFrame();
    note("steps after next frame");
    co_await endOfFrame();
    note("steps after end of frame");
    co_await nextPhysicsStep();
    note("steps after physics step");
}

}  // namespace ff::test
