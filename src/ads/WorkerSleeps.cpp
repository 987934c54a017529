/*
 * Gives each sleep its own thread, which waits on a condition variable and, once its time runs
 * out, posts the setting of the flag to the executor.
 */
#include "ads/WorkerSleeps.h"

#include "engine/MainThreadExecutor.h"

namespace AD {

WorkerSleeps::~WorkerSleeps() {
    // Every sleeper is told to stop before the first join, so the waits for them overlap instead
    // of adding up.
    for (auto& sleeper : _sleepers) {
        std::lock_guard lock(sleeper.wake->mutex);
        sleeper.wake->stop = true;
        sleeper.wake->cv.notify_one();
    }
    for (auto& sleeper : _sleepers) sleeper.thread.join();
}

std::shared_ptr<const bool> WorkerSleeps::Sleep(std::chrono::milliseconds duration) {
    std::erase_if(_sleepers, [](Sleeper& s) {
        if (!s.done->load()) return false;
        s.thread.join();  // it has finished; this returns at once
        return true;
    });

    auto slept = std::make_shared<bool>(false);
    auto done = std::make_shared<std::atomic<bool>>(false);
    auto& executor = _executor;
    auto wake = std::make_shared<Wake>();
    std::thread thread([&executor, slept, done, wake, duration] {
        // A blocking sleep that the owner's destructor can cut short.
        bool stopped = false;
        {
            std::unique_lock lock(wake->mutex);
            // The predicate filters out spurious wake-ups and its value is the result: false when
            // the time ran out, true when stop was set.
            stopped = wake->cv.wait_for(lock, duration, [&] { return wake->stop; });
        }
        if (!stopped) executor.Post([slept] { *slept = true; });
        // Set last, after the post, so that a join made once this reads true waits only for the
        // thread to exit.
        done->store(true);
    });
    _sleepers.push_back(Sleeper{std::move(thread), std::move(wake), done});
    return slept;
}

}  // namespace AD
