/*
 * Carries actions from any thread to the one that calls Drain. Post queues under _mutex, then
 * signals WaitForPost and runs the wake hook, which has a mutex of its own.
 */
#include "engine/MainThreadExecutor.h"

#include "engine/UnobservedFailures.h"

namespace Engine {

void MainThreadExecutor::Post(Action action) {
    {
        std::lock_guard lock(_mutex);
        _queue.push_back(std::move(action));
    }
    _posted.notify_all();
    Wake();
}

void MainThreadExecutor::SetWakeHook(std::function<void()> hook) {
    std::lock_guard lock(_hookMutex);
    _wakeHook = std::move(hook);
}

void MainThreadExecutor::Wake() const {
    // The hook must not call Post, Wake or SetWakeHook: each would lock this non-recursive mutex
    // again on the same thread.
    std::lock_guard lock(_hookMutex);
    if (_wakeHook) _wakeHook();
}

std::size_t MainThreadExecutor::Drain() {
    std::deque<Action> batch;
    {
        std::lock_guard lock(_mutex);
        // Swapping the queue out lets the actions run without the lock, so they can call Post
        // themselves.
        batch.swap(_queue);
    }
    for (auto& action : batch) {
        try {
            action();
        } catch (...) {
            UnobservedFailures::Raise(std::current_exception(), "main-thread action");
        }
    }
    return batch.size();
}

std::size_t MainThreadExecutor::Pending() const {
    std::lock_guard lock(_mutex);
    return _queue.size();
}

bool MainThreadExecutor::WaitForPost(std::chrono::steady_clock::time_point until) const {
    std::unique_lock lock(_mutex);
    return _posted.wait_until(lock, until, [this] { return !_queue.empty(); });
}

}  // namespace Engine
