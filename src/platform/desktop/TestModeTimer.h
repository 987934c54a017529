#pragma once
// One thread of its own that runs actions at a time from now, in time order (ties in the order
// scheduled). The test-mode ad SDKs raise their events from it, as the real SDKs raise theirs from
// threads of their own. Stop (also run by the destructor) drops what is still due and joins.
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

    TestModeTimer();
    ~TestModeTimer();
    TestModeTimer(const TestModeTimer&) = delete;
    TestModeTimer& operator=(const TestModeTimer&) = delete;

    // Thread-safe; after Stop it does nothing.
    void After(Clock::duration delay, std::function<void()> action);
    void Stop();
    bool IsTimerThread() const { return std::this_thread::get_id() == _thread.get_id(); }

private:
    void Run();

    std::mutex _mutex;
    std::condition_variable _wake;
    std::multimap<Clock::time_point, std::function<void()>> _due;
    bool _stopped = false;
    std::thread _thread;
};

}  // namespace Platform
