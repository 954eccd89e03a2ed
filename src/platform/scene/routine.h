#pragma once
// Timed routines: C++20 coroutines owned by a component.
//
//   Routine MenuManager::HidePopUp(Node* menu) {
//       co_await wait(0.5f);
//       menu->setActive(false);
//   }
//
// A routine runs at once up to its first wait. Take parameters by value:
// the routine outlives the caller's frame. A node it is given as a NodeRef
// (or a component as a Ref) that is deleted while it waits ends it there,
// quietly: it does not resume.
#include <coroutine>
#include <exception>
#include <memory>
#include <vector>

namespace ff {

enum class WaitKind { None, Seconds, NextFrame, EndOfFrame, PhysicsStep };

struct WaitRequest {
    WaitKind kind = WaitKind::None;
    double until = 0;           // engine time (scaled seconds) for Seconds
    long long frame = 0;        // frame in which the routine suspended
    long long physicsStep = 0;  // physics step count when it suspended
};

class Routine {
  public:
    struct promise_type {
        WaitRequest wait;
        // The lives of the nodes its checked parameters were given.
        std::vector<std::weak_ptr<const void>> watched;

        promise_type() = default;
        // The compiler passes the routine's parameters (its object first).
        template <class... Args>
        explicit promise_type(const Args&... args) {
            (watch(args), ...);
        }
        template <class A>
        void watch(const A& arg) {
            if constexpr (requires { arg.life(); })
                if (arg.get()) watched.push_back(arg.life());
        }
        // False once a node given to a checked parameter is gone.
        bool targetsAlive() const {
            for (const auto& life : watched)
                if (life.expired()) return false;
            return true;
        }
        Routine get_return_object() {
            return Routine(std::coroutine_handle<promise_type>::from_promise(*this));
        }
        std::suspend_never initial_suspend() noexcept { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception() { std::terminate(); }
    };
    using Handle = std::coroutine_handle<promise_type>;

    Routine() = default;
    explicit Routine(Handle h) : handle_(h) {}
    Routine(Routine&& o) noexcept : handle_(o.handle_) { o.handle_ = nullptr; }
    Routine& operator=(Routine&& o) noexcept;
    Routine(const Routine&) = delete;
    Routine& operator=(const Routine&) = delete;
    ~Routine();

    // Gives up ownership of the coroutine frame (the engine takes it).
    Handle release() {
        Handle h = handle_;
        handle_ = nullptr;
        return h;
    }

  private:
    Handle handle_ = nullptr;
};

// The awaitable behind every wait.
struct Wait {
    WaitKind kind;
    double seconds = 0;
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle h) const noexcept;
    void await_resume() const noexcept {}
};

// Resumes in the first frame (step 6) whose scaled time is at or past now +
// seconds, never in the frame that started the wait.
inline Wait wait(float seconds) {
    return {WaitKind::Seconds, seconds};
}
// Resumes in the next frame, after the per-frame calls.
inline Wait nextFrame() {
    return {WaitKind::NextFrame};
}
// Resumes at the end of this frame, after drawing.
inline Wait endOfFrame() {
    return {WaitKind::EndOfFrame};
}
// Resumes in the next fixed physics step.
inline Wait nextPhysicsStep() {
    return {WaitKind::PhysicsStep};
}

}  // namespace ff
