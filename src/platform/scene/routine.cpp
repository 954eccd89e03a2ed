/*
 * Owns a coroutine frame through its handle, and stamps each wait with the clock at suspension.
 * Without an engine, a wait records its kind but leaves the other stamps alone.
 */
#include "platform/scene/routine.h"

#include "platform/scene/engine.h"

namespace ff {

Routine& Routine::operator=(Routine&& o) noexcept {
    if (this != &o) {
        if (handle_) handle_.destroy();
        handle_ = o.handle_;
        o.handle_ = nullptr;
    }
    return *this;
}

Routine::~Routine() {
    if (handle_) handle_.destroy();
}

void Wait::await_suspend(Routine::Handle h) const noexcept {
    WaitRequest& w = h.promise().wait;
    w.kind = kind;
    if (Engine::exists()) {
        const Clock& c = Engine::current().clock();
        w.until = c.time + seconds;
        w.frame = c.frame;
        w.physicsStep = c.physicsSteps;
    }
}

}  // namespace ff
