#pragma once
// How the test-mode ad SDKs hand callbacks from their own threads to the app's main thread:
// through a poster the app sets (the scene's main-thread executor). What is posted before a poster
// is set waits, in order, and goes out when one is set. Thread-safe.
#include <chrono>
#include <functional>
#include <mutex>
#include <vector>

namespace Platform {

class TestModeMainThread {
public:
    using Poster = std::function<void(std::function<void()>)>;

    void SetPoster(Poster poster);
    void Post(std::function<void()> action);
    // Lets go of what still waits (at shutdown: the waiting callbacks hold the SDK's objects).
    void DropPending();

private:
    std::mutex _mutex;
    Poster _poster;
    std::vector<std::function<void()>> _pending;
};

// Seconds as the timers of the test-mode SDKs count them.
std::chrono::steady_clock::duration TestModeSeconds(double seconds);

}  // namespace Platform
