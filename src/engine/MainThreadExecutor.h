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

private:
    mutable std::mutex _mutex;
    mutable std::condition_variable _posted;
    std::deque<Action> _queue;
};

}  // namespace Engine
