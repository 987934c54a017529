#pragma once
// One thread of its own that runs actions at a time from now, in time order (ties in the order
// scheduled). The test-mode ad SDKs raise their events from it, as the real SDKs raise theirs from
// threads of their own. Stop (also run by the destructor) drops what is still due and joins.
//
// Its clock is the wall clock, or the run's clock: a run that steps frames faster than real time
// (headless --fast) advances it after each frame with the frame time reached, and Advance returns
// once every action due by then has run, so the ads' events come on the same frames however fast
// the frames go. On the run's clock time stands still between two Advance calls.
#include <chrono>
#include <condition_variable>
#include <functional>
#include <map>
#include <mutex>
#include <thread>
#include <utility>

namespace Platform {

class TestModeTimer {
public:
    using Clock = std::chrono::steady_clock;
    enum class Time { Wall, RunClock };

    explicit TestModeTimer(Time time = Time::Wall);
    ~TestModeTimer();
    TestModeTimer(const TestModeTimer&) = delete;
    TestModeTimer& operator=(const TestModeTimer&) = delete;

    // Thread-safe; after Stop it does nothing.
    void After(Clock::duration delay, std::function<void()> action);
    void Stop();
    bool IsTimerThread() const { return std::this_thread::get_id() == _thread.get_id(); }

    // Seconds on the timer's clock: since it was made (wall), or the run's time last advanced to.
    double Now() const;
    // On the run's clock: moves it to `now` (never back) and waits until the actions due by then
    // have run. Not from the timer thread. On the wall clock it does nothing.
    void Advance(double now);

private:
    void Run();
    double NowLocked() const;

    const Time _time;
    const Clock::time_point _start = Clock::now();
    mutable std::mutex _mutex;
    std::condition_variable _wake;
    std::condition_variable _caughtUp;
    std::multimap<double, std::function<void()>> _due;  // by seconds on the timer's clock
    double _runNow = 0;                                 // the run's clock
    bool _advancing = false;                            // an Advance waits for the due actions
    bool _stopped = false;
    std::thread _thread;
};

}  // namespace Platform
