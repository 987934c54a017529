#pragma once
// Native notices as the window and screenshots show them: short toasts near the bottom of the
// screen, each for ToastSeconds of unscaled scene time, newest at the bottom. Thread-safe, since
// notices may be shown from any thread that the Java stand-ins run on.
#include <deque>
#include <functional>
#include <mutex>
#include <string>
#include <vector>

namespace Window {

class Toasts {
public:
    static constexpr double ToastSeconds = 2.5;

    // A notice shown at scene time `now` (unscaled seconds).
    void Show(std::string text, double now);
    // The texts still on screen at `now`: the pinned ones, then the toasts oldest first; forgets
    // the expired toasts.
    std::vector<std::string> Visible(double now);
    // Texts that stay on screen, above the toasts, until pinned anew (none: nothing pinned); the
    // window's live preview pins a broken scene's problems.
    void Pin(std::vector<std::string> texts);
    // When the next toast goes (unscaled scene time); infinity when none shows.
    double NextEnd() const;
    // Runs after each Show and Pin, on the calling thread (a window that sleeps while nothing
    // moves wakes for it); an empty hook: none. Once it returns, the hook it replaced runs no more.
    void SetWakeHook(std::function<void()> hook);

private:
    struct Toast {
        std::string text;
        double shownAt;
    };
    void Wake();

    mutable std::mutex _mutex;
    std::mutex _hookMutex;  // held while the hook runs
    std::function<void()> _wakeHook;
    std::deque<Toast> _toasts;
    std::vector<std::string> _pinned;
};

}  // namespace Window
