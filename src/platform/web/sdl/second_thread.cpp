#include "platform/sdl/second_thread.h"

namespace ff::sdl {

// The browser draws with WebGL on one thread: a job runs at once, here.
struct SecondThread::State {};

SecondThread::SecondThread() = default;
SecondThread::~SecondThread() = default;

int SecondThread::cores() {
    return 1;
}

void SecondThread::start(std::function<void()> job) {
    job();
}

void SecondThread::wait() {}

}  // namespace ff::sdl
