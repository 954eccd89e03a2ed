/*
 * Hands one job at a time to a thread that sleeps in between. Job and busy flag share a mutex, and
 * one condition variable wakes both sides. Call wait before the next start, since there is only
 * one job slot.
 */
#include <sched.h>

#include <algorithm>
#include <condition_variable>
#include <mutex>
#include <thread>

#include <SDL_cpuinfo.h>

#include "platform/sdl/second_thread.h"

namespace ff::sdl {

struct SecondThread::State {
    std::mutex mutex;
    std::condition_variable changed;
    std::function<void()> job;  // waiting to run; empty: none
    bool busy = false;          // a job is waiting or running
    bool stopping = false;
    std::thread thread;

    void run() {
        std::unique_lock lock(mutex);
        for (;;) {
            changed.wait(lock, [&] { return stopping || job; });
            // Stopping ends the loop only once the slot is empty, so a job still waiting runs
            // first.
            if (!job) return;
            std::function<void()> now = std::move(job);
            // A moved-from std::function may still hold something, which would run again.
            job = nullptr;
            lock.unlock();
            now();
            lock.lock();
            busy = false;
            changed.notify_all();
        }
    }
};

SecondThread::SecondThread() : state_(std::make_unique<State>()) {}

SecondThread::~SecondThread() {
    {
        std::lock_guard lock(state_->mutex);
        state_->stopping = true;
    }
    state_->changed.notify_all();
    // Joined before state_ is freed, because the thread uses it through a raw pointer.
    if (state_->thread.joinable()) state_->thread.join();
}

int SecondThread::cores() {
    // Those it may run on, too: a game held to one core has one.
    cpu_set_t allowed;
    CPU_ZERO(&allowed);
    if (sched_getaffinity(0, sizeof allowed, &allowed) == 0)
        return std::min(SDL_GetCPUCount(), CPU_COUNT(&allowed));
    return SDL_GetCPUCount();
}

void SecondThread::start(std::function<void()> job) {
    if (!state_->thread.joinable()) state_->thread = std::thread([s = state_.get()] { s->run(); });
    {
        std::lock_guard lock(state_->mutex);
        state_->job = std::move(job);
        // Set here, not by the thread, so a wait that comes before the thread wakes still blocks.
        state_->busy = true;
    }
    state_->changed.notify_all();
}

void SecondThread::wait() {
    std::unique_lock lock(state_->mutex);
    state_->changed.wait(lock, [&] { return !state_->busy; });
}

}  // namespace ff::sdl
