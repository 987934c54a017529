#include "ads/WorkerSleeps.h"

#include <condition_variable>
#include <mutex>

#include "engine/MainThreadExecutor.h"

namespace AD {

WorkerSleeps::~WorkerSleeps() {
    for (auto& sleeper : _sleepers) sleeper.thread.request_stop();
    // The jthreads join as the vector goes.
}

std::shared_ptr<const bool> WorkerSleeps::Sleep(std::chrono::milliseconds duration) {
    std::erase_if(_sleepers, [](const Sleeper& s) { return s.done->load(); });

    auto slept = std::make_shared<bool>(false);
    auto done = std::make_shared<std::atomic<bool>>(false);
    auto& executor = _executor;
    std::jthread thread([&executor, slept, done, duration](std::stop_token stop) {
        // A blocking sleep that the owner's destructor can cut short.
        std::mutex mutex;
        std::condition_variable_any wake;
        std::unique_lock lock(mutex);
        wake.wait_for(lock, stop, duration, [] { return false; });
        if (!stop.stop_requested()) {
            executor.Post([slept] { *slept = true; });
        }
        done->store(true);
    });
    _sleepers.push_back(Sleeper{std::move(thread), done});
    return slept;
}

}  // namespace AD
