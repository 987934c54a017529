#pragma once
// The one timer of a run: actions that are due after a delay, on a thread of its own.
//
// Contract:
// - PostAfter hands the action to the main-thread executor once its delay is over (it runs in
//   the drain of the frame after that); RunAfter runs it on the timer's thread (for stand-ins of
//   SDKs that raise their events on threads of their own). Both are thread-safe.
// - Actions come due in time order; ties in the order they were scheduled, also across the two
//   kinds and, where the run clock follows the wall clock, across the two clocks.
// - Two clocks, in seconds since the timer was made: the wall clock, and the run clock. The run
//   clock follows the wall clock, unless the timer is made with RunClock::Frames (a run that steps
//   frames faster than real time, headless --fast): then it stands still until Advance moves it
//   to the frame time reached, and Advance returns once every action due by then was handed on or
//   run, so what is due comes on the same frames however fast the frames go.
// - After an action of RunAfter, the executor's wake hook runs (a PostAfter action wakes it by
//   its post): a frame loop that sleeps while nothing moves looks at what the action changed.
// - Stop (also run by the destructor) drops what is still due and waits for an action that runs;
//   afterwards nothing is handed on or run, and new actions are dropped. The owner stops the timer
//   before what its actions reach goes (the scene, the SDKs).
// - The thread is started with the first action, so a timer that is never used costs none.
// - NextDue tells the next due time on a clock, for a frame loop that sleeps until then.
#include <chrono>
#include <condition_variable>
#include <functional>
#include <map>
#include <mutex>
#include <optional>
#include <thread>

namespace Engine {

class MainThreadExecutor;

class DelayTimer {
public:
    using Action = std::function<void()>;
    using Seconds = std::chrono::duration<double>;
    enum class Clock { Run, Wall };
    enum class RunClock { Wall, Frames };

    // Due actions of PostAfter go to `executor`, which must outlive the timer.
    explicit DelayTimer(MainThreadExecutor& executor, RunClock runClock = RunClock::Wall);
    ~DelayTimer();
    DelayTimer(const DelayTimer&) = delete;
    DelayTimer& operator=(const DelayTimer&) = delete;

    MainThreadExecutor& Executor() const { return _executor; }
    bool RunClockFollowsFrames() const { return _runClock == RunClock::Frames; }

    void PostAfter(Clock clock, Seconds delay, Action action);
    void RunAfter(Clock clock, Seconds delay, Action action);
    void Stop();

    double Now(Clock clock) const;
    // The due time of the first action waiting on `clock`, on that clock; none when none waits.
    std::optional<double> NextDue(Clock clock) const;
    // With RunClock::Frames: moves the run clock to `now` (never back) and waits until what is
    // due by then was handed on or run. Not from the timer thread. Otherwise it does nothing.
    void Advance(double now);

    // A limit of `seconds` on both clocks from now: passed once both have passed it (a --fast run
    // steps its frames back to back, but what a wait waits for may take real time).
    struct Limit {
        double run;
        double wall;
    };
    Limit LimitAfter(double seconds) const;
    bool Passed(const Limit& limit) const;

private:
    struct Due {
        Action action;
        bool post;  // to the executor, else run on the timer's thread
    };
    using Queue = std::multimap<double, Due>;  // by seconds on its clock

    void Schedule(Clock clock, Seconds delay, Action action, bool post);
    void Run();
    double WallNowLocked() const;
    double RunNowLocked() const;
    // The queue that holds a clock's actions: one queue while the run clock follows the wall.
    Queue& QueueOf(Clock clock);
    const Queue& QueueOf(Clock clock) const;
    bool IsTimerThread() const { return std::this_thread::get_id() == _thread.get_id(); }

    MainThreadExecutor& _executor;
    const RunClock _runClock;
    const std::chrono::steady_clock::time_point _start = std::chrono::steady_clock::now();
    mutable std::mutex _mutex;
    std::condition_variable _wake;
    std::condition_variable _caughtUp;
    Queue _wall;
    Queue _frames;            // the run clock's actions with RunClock::Frames
    double _runNow = 0;       // the run clock with RunClock::Frames
    bool _advancing = false;  // an Advance waits for the due actions
    bool _stopped = false;
    std::thread _thread;
};

}  // namespace Engine
