/*
 * Keeps actions in a map sorted by due time, shared under one mutex: After adds and wakes the
 * thread, Run takes the earliest, and Stop empties the map and ends the loop.
 */
#include "platform/desktop/TestModeTimer.h"

namespace Platform {

TestModeTimer::TestModeTimer() : _thread([this] { Run(); }) {}

TestModeTimer::~TestModeTimer() { Stop(); }

void TestModeTimer::After(Clock::duration delay, std::function<void()> action) {
    {
        std::lock_guard lock(_mutex);
        if (_stopped) return;
        _due.emplace(Clock::now() + delay, std::move(action));
    }
    _wake.notify_one();
}

void TestModeTimer::Stop() {
    {
        std::lock_guard lock(_mutex);
        if (_stopped && !_thread.joinable()) return;
        _stopped = true;
        _due.clear();
    }
    _wake.notify_one();
    // An action that calls Stop runs on this thread, which cannot join itself; Run then ends once
    // the action returns.
    if (_thread.joinable() && !IsTimerThread()) _thread.join();
}

void TestModeTimer::Run() {
    std::unique_lock lock(_mutex);
    while (!_stopped) {
        if (_due.empty()) {
            _wake.wait(lock);
            continue;
        }
        const auto next = _due.begin()->first;
        if (Clock::now() < next) {
            // After may add an earlier action meanwhile, so the front is read again.
            _wake.wait_until(lock, next);
            continue;
        }
        auto action = std::move(_due.begin()->second);
        _due.erase(_due.begin());
        // Unlocked, so that the action itself can call After or Stop without deadlock.
        lock.unlock();
        action();
        lock.lock();
    }
}

}  // namespace Platform
