#pragma once
// One thread beside the caller's, kept from frame to frame, so that a frame
// can be painted in two bands at once: start the second band's job, paint
// the first, wait. In the browser there is no second thread (see
// src/platform/web/sdl): `cores()` is 1 there and a job runs at once.
#include <functional>
#include <memory>

namespace ff::sdl {

class SecondThread {
  public:
    SecondThread();
    ~SecondThread();
    SecondThread(const SecondThread&) = delete;
    SecondThread& operator=(const SecondThread&) = delete;

    // The cores this machine has to draw with.
    static int cores();
    // Runs `job` on the second thread (made at the first job); the caller
    // keeps what it reaches alive until `wait` returns.
    void start(std::function<void()> job);
    // Returns once the job started last is done.
    void wait();

  private:
    struct State;
    std::unique_ptr<State> state_;
};

}  // namespace ff::sdl
