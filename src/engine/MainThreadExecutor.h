#pragma once
// The one road from other threads (SDK threads, transfers, the delay timer) to the main thread.
//
// Contract:
// - Post is thread-safe and never runs the action synchronously, not even on the main thread.
// - The frame drains the queue once, at its end: actions run first in, first out, on the main
//   thread. Actions posted while the queue drains run in the next frame's drain.
// - An action that throws does not stop the others; its exception goes to the handler of
//   unobserved failures.
// - The app makes one executor before its platform and hands it to the scene and the SDKs as they
//   are built; what is posted before the first frame waits for it. Actions still queued when the
//   executor goes are dropped, not run.
// - WaitForPost tells a frame loop that something was posted (it may sleep in it until then).
// - The wake hook tells a frame loop that sleeps elsewhere (in its window's event queue) that it
//   should look again: it runs after each Post, and at each Wake (the timer runs an action on its
//   own thread that may change what the screen shows), on the calling thread, so it must be
//   thread-safe and quick (push an event into the loop's queue). Once SetWakeHook returns, the
//   hook it replaced runs no more.
#include <chrono>
#include <condition_variable>
#include <deque>
#include <functional>
#include <mutex>

namespace Engine {

class MainThreadExecutor {
public:
    using Action = std::function<void()>;

    void Post(Action action);
    // Runs what was queued before the call. Returns the number of actions run.
    std::size_t Drain();
    std::size_t Pending() const;
    // Returns once something is queued, or at `until`; true when something is queued.
    bool WaitForPost(std::chrono::steady_clock::time_point until) const;

    // An empty hook: none.
    void SetWakeHook(std::function<void()> hook);
    void Wake() const;

private:
    mutable std::mutex _hookMutex;  // held while the hook runs, so that replacing it waits
    std::function<void()> _wakeHook;
    mutable std::mutex _mutex;
    mutable std::condition_variable _posted;
    std::deque<Action> _queue;
};

}  // namespace Engine
