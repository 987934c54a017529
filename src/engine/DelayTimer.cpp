#include "engine/DelayTimer.h"

#include <algorithm>

namespace Platform {

TestModeTimer::TestModeTimer(Time time) : _time(time), _thread([this] { Run(); }) {}

TestModeTimer::~TestModeTimer() { Stop(); }

double TestModeTimer::NowLocked() const {
    if (_time == Time::RunClock) return _runNow;
    return std::chrono::duration<double>(Clock::now() - _start).count();
}

double TestModeTimer::Now() const {
    std::lock_guard lock(_mutex);
    return NowLocked();
}

void TestModeTimer::After(Clock::duration delay, std::function<void()> action) {
    {
        std::lock_guard lock(_mutex);
        if (_stopped) return;
        _due.emplace(NowLocked() + std::chrono::duration<double>(delay).count(), std::move(action));
    }
    // On the run's clock nothing is due before the next Advance (unless one is under way).
    _wake.notify_one();
}

void TestModeTimer::Advance(double now) {
    if (_time != Time::RunClock) return;
    std::unique_lock lock(_mutex);
    if (_stopped) return;
    _runNow = std::max(_runNow, now);
    _advancing = true;
    _wake.notify_one();
    _caughtUp.wait(lock, [this] { return !_advancing || _stopped; });
}

void TestModeTimer::Stop() {
    {
        std::lock_guard lock(_mutex);
        if (_stopped && !_thread.joinable()) return;
        _stopped = true;
        _due.clear();
    }
    _wake.notify_one();
    _caughtUp.notify_all();
    if (_thread.joinable() && !IsTimerThread()) _thread.join();
}

void TestModeTimer::Run() {
    std::unique_lock lock(_mutex);
    while (!_stopped) {
        const bool due = !_due.empty() && _due.begin()->first <= NowLocked();
        if (!due) {
            if (_time == Time::RunClock) {
                if (_advancing) {
                    _advancing = false;
                    _caughtUp.notify_all();
                }
                _wake.wait(lock, [this] { return _stopped || _advancing; });
            } else if (_due.empty()) {
                _wake.wait(lock);
            } else {
                _wake.wait_until(lock,
                                 _start + std::chrono::duration_cast<Clock::duration>(
                                              std::chrono::duration<double>(_due.begin()->first)));
            }
            continue;
        }
        auto action = std::move(_due.begin()->second);
        _due.erase(_due.begin());
        lock.unlock();
        action();
        lock.lock();
    }
}

}  // namespace Platform
