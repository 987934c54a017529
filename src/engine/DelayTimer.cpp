/*
 * Holds waiting actions in multimaps sorted by due time and works them off on one thread. Schedule
 * files an action and wakes that thread; Run takes the earliest due one and, with the lock
 * released, posts it to the executor or runs it. Advance moves the frame-driven clock and blocks
 * until Run finds nothing due. Stop empties the queues and joins the thread. One mutex guards the
 * queues, the frame clock and the flags.
 */
#include "engine/DelayTimer.h"

#include <algorithm>
#include <utility>

#include "engine/MainThreadExecutor.h"
#include "engine/UnobservedFailures.h"

namespace Engine {

DelayTimer::DelayTimer(MainThreadExecutor& executor, RunClock runClock)
    : _executor(executor), _runClock(runClock) {}

DelayTimer::~DelayTimer() { Stop(); }

double DelayTimer::WallNowLocked() const {
    return Seconds(std::chrono::steady_clock::now() - _start).count();
}

// The caller holds _mutex, because Advance writes _runNow under it.
double DelayTimer::RunNowLocked() const {
    return _runClock == RunClock::Frames ? _runNow : WallNowLocked();
}

DelayTimer::Queue& DelayTimer::QueueOf(Clock clock) {
    return clock == Clock::Run && _runClock == RunClock::Frames ? _frames : _wall;
}

const DelayTimer::Queue& DelayTimer::QueueOf(Clock clock) const {
    return clock == Clock::Run && _runClock == RunClock::Frames ? _frames : _wall;
}

double DelayTimer::Now(Clock clock) const {
    std::lock_guard lock(_mutex);
    return clock == Clock::Run ? RunNowLocked() : WallNowLocked();
}

std::optional<double> DelayTimer::NextDue(Clock clock) const {
    std::lock_guard lock(_mutex);
    const Queue& queue = QueueOf(clock);
    if (queue.empty()) return std::nullopt;
    return queue.begin()->first;
}

void DelayTimer::PostAfter(Clock clock, Seconds delay, Action action) {
    Schedule(clock, delay, std::move(action), true);
}

void DelayTimer::RunAfter(Clock clock, Seconds delay, Action action) {
    Schedule(clock, delay, std::move(action), false);
}

void DelayTimer::Schedule(Clock clock, Seconds delay, Action action, bool post) {
    {
        std::lock_guard lock(_mutex);
        if (_stopped) return;
        const double now = clock == Clock::Run ? RunNowLocked() : WallNowLocked();
        // A negative delay counts as zero. emplace puts an equal key behind those already there,
        // which keeps ties in order: scheduled at 2.0 with delay 0.5, an action lands after an
        // earlier one due at 2.5.
        QueueOf(clock).emplace(now + std::max(delay.count(), 0.0), Due{std::move(action), post});
        if (!_thread.joinable()) _thread = std::thread([this] { Run(); });
    }
    // On a run clock that follows the frames nothing is due before the next Advance (unless one
    // is under way); the thread looks anyway.
    _wake.notify_one();
}

void DelayTimer::Advance(double now) {
    if (_runClock != RunClock::Frames) return;
    std::unique_lock lock(_mutex);
    _runNow = std::max(_runNow, now);
    if (_stopped || !_thread.joinable()) return;  // no thread: nothing was ever due
    _advancing = true;
    _wake.notify_one();
    // Run clears _advancing only when it finds nothing due, so an action that a timer-thread
    // action schedules with no delay is waited for as well. Stop also ends the wait.
    _caughtUp.wait(lock, [this] { return !_advancing || _stopped; });
}

DelayTimer::Limit DelayTimer::LimitAfter(double seconds) const {
    std::lock_guard lock(_mutex);
    return {RunNowLocked() + seconds, WallNowLocked() + seconds};
}

bool DelayTimer::Passed(const Limit& limit) const {
    std::lock_guard lock(_mutex);
    // For example, LimitAfter(5) at run time 10 and wall time 2 gives 15 and 7; at run time 15 and
    // wall time 3 the limit has not passed yet.
    return RunNowLocked() >= limit.run && WallNowLocked() >= limit.wall;
}

void DelayTimer::Stop() {
    Queue wall, frames;  // let go of outside the lock: an action's captures may call back
    std::thread thread;
    {
        std::lock_guard lock(_mutex);
        _stopped = true;
        wall.swap(_wall);
        frames.swap(_frames);
        // An action that calls Stop on the timer thread cannot join its own thread. The handle
        // then stays in _thread, and a later Stop from another thread joins it.
        if (_thread.joinable() && !IsTimerThread()) thread = std::move(_thread);
    }
    _wake.notify_all();
    _caughtUp.notify_all();
    if (thread.joinable()) thread.join();
}

void DelayTimer::Run() {
    std::unique_lock lock(_mutex);
    while (!_stopped) {
        Queue* queue = nullptr;
        if (!_wall.empty() && _wall.begin()->first <= WallNowLocked()) queue = &_wall;
        // When both queues have something due, the smaller due time goes first and a tie goes to
        // _frames: 1.0 in _frames runs before 1.5 in _wall.
        if (_runClock == RunClock::Frames && !_frames.empty() &&
            _frames.begin()->first <= _runNow &&
            (!queue || _frames.begin()->first <= queue->begin()->first))
            queue = &_frames;
        if (!queue) {
            if (_advancing) {
                _advancing = false;
                _caughtUp.notify_all();
            }
            if (_wall.empty()) {
                _wake.wait(lock);
            } else {
                // Only the wall queue sets a timeout; _frames becomes due through Advance, which
                // notifies. After any wake-up the loop checks everything again, so an early or
                // spurious one does no harm.
                _wake.wait_until(
                    lock, _start + std::chrono::duration_cast<std::chrono::steady_clock::duration>(
                                       Seconds(_wall.begin()->first)));
            }
            continue;
        }
        Due due = std::move(queue->begin()->second);
        queue->erase(queue->begin());
        // The mutex is not recursive, so it is released here to let the action call back into the
        // timer, for instance to schedule its successor.
        lock.unlock();
        if (due.post) {
            _executor.Post(std::move(due.action));
        } else {
            try {
                due.action();
            } catch (...) {
                UnobservedFailures::Raise(std::current_exception(), "timer action");
            }
            _executor.Wake();  // what it changed may show on screen
        }
        // Destroys the action's captures before the lock is taken again, since their destructors
        // may call the timer too.
        due.action = nullptr;
        lock.lock();
    }
}

}  // namespace Engine
