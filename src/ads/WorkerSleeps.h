#pragma once
// Blocking sleeps on worker threads whose ends are handed back to the main thread.
//
// Sleep starts a thread that sleeps for the given time and then posts, through the scene's
// main-thread executor, an action that sets the returned flag; a routine waits for the flag with
// a named WaitUntil and resumes on the main thread in a later frame. The flag is read and written
// on the main thread only; the sleeping thread touches nothing else.
//
// The destructor wakes every sleeper that still sleeps and joins them all; a woken sleeper posts
// nothing. So the owner may be destroyed at any time, and the executor must outlive the owner.
// Sleep is called on the main thread.
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>

namespace Engine {
class MainThreadExecutor;
}

namespace AD {

class WorkerSleeps {
public:
    explicit WorkerSleeps(Engine::MainThreadExecutor& executor) : _executor(executor) {}
    ~WorkerSleeps();
    WorkerSleeps(const WorkerSleeps&) = delete;
    WorkerSleeps& operator=(const WorkerSleeps&) = delete;

    std::shared_ptr<const bool> Sleep(std::chrono::milliseconds duration);
    // Sleepers started and not yet joined (finished ones are joined by the next Sleep).
    std::size_t Threads() const { return _sleepers.size(); }

private:
    // What the owner and one sleeping thread share: the thread waits on `wake` until its time is up
    // or `stop` is set under `mutex`. Plain thread and condition variable rather than jthread and
    // stop_token, which some standard libraries (libc++ of older toolchains) lack.
    struct Wake {
        std::mutex mutex;
        std::condition_variable cv;
        bool stop = false;
    };
    struct Sleeper {
        std::thread thread;
        std::shared_ptr<Wake> wake;
        std::shared_ptr<std::atomic<bool>> done;
    };

    Engine::MainThreadExecutor& _executor;
    std::vector<Sleeper> _sleepers;
};

}  // namespace AD
