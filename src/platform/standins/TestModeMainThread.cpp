/*
 * Keeps callbacks in order until a poster is set, then passes each one straight to it.
 */
#include "platform/standins/TestModeMainThread.h"

namespace Platform {

void TestModeMainThread::SetPoster(Poster poster) {
    std::vector<std::function<void()>> pending;
    {
        std::lock_guard lock(_mutex);
        _poster = poster;
        if (poster) pending.swap(_pending);
    }
    // The mutex is free by now, so a poster that calls Post again does not deadlock.
    for (auto& action : pending) poster(std::move(action));
}

void TestModeMainThread::Post(std::function<void()> action) {
    Poster poster;
    {
        std::lock_guard lock(_mutex);
        if (!_poster) {
            _pending.push_back(std::move(action));
            return;
        }
        poster = _poster;
    }
    poster(std::move(action));
}

void TestModeMainThread::DropPending() {
    // Declared before the lock, so the dropped callbacks are destroyed after the mutex is
    // released.
    std::vector<std::function<void()>> pending;
    std::lock_guard lock(_mutex);
    pending.swap(_pending);
}

std::chrono::steady_clock::duration TestModeSeconds(double seconds) {
    return std::chrono::duration_cast<std::chrono::steady_clock::duration>(
        std::chrono::duration<double>(seconds));
}

}  // namespace Platform
