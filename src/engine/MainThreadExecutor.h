#pragma once
// A queue of actions that other threads (SDK threads, timers) hand to the main thread.
//
// Contract:
// - Post is thread-safe and never runs the action synchronously, not even on the main thread.
// - The frame drains the queue once, at its end: actions run first in, first out, on the main
//   thread. Actions posted while the queue drains run in the next frame's drain.
// - An action that throws does not stop the others; its exception goes to the handler of
//   unobserved failures.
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

private:
    mutable std::mutex _mutex;
    std::deque<Action> _queue;
};

}  // namespace Engine
