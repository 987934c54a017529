#pragma once
// Native notices as the window and screenshots show them: short toasts near the bottom of the
// screen, each for ToastSeconds of unscaled scene time, newest at the bottom. Thread-safe, since
// notices may be shown from any thread that the Java stand-ins run on.
#include <deque>
#include <mutex>
#include <string>
#include <vector>

namespace Desktop {

class Toasts {
public:
    static constexpr double ToastSeconds = 2.5;

    // A notice shown at scene time `now` (unscaled seconds).
    void Show(std::string text, double now);
    // The texts still on screen at `now`, oldest first; forgets the expired ones.
    std::vector<std::string> Visible(double now);

private:
    struct Toast {
        std::string text;
        double shownAt;
    };
    std::mutex _mutex;
    std::deque<Toast> _toasts;
};

}  // namespace Desktop
