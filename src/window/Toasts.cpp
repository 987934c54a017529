/*
 * Keeps timed notices and pinned texts under one mutex and the wake hook under another. Show and
 * Pin change the texts, then call the hook; Visible drops what has run out.
 */
#include "window/Toasts.h"

#include <algorithm>
#include <limits>

namespace Window {

void Toasts::Show(std::string text, double now) {
    {
        std::lock_guard lock(_mutex);
        _toasts.push_back(Toast{std::move(text), now});
    }
    // Called once _mutex is released, so a thread that the hook wakes need not wait for it.
    Wake();
}

double Toasts::NextEnd() const {
    std::lock_guard lock(_mutex);
    // Stays infinite without timed toasts; pinned texts have no end.
    double end = std::numeric_limits<double>::infinity();
    for (const Toast& t : _toasts) end = std::min(end, t.shownAt + ToastSeconds);
    return end;
}

void Toasts::SetWakeHook(std::function<void()> hook) {
    std::lock_guard lock(_hookMutex);
    _wakeHook = std::move(hook);
}

void Toasts::Wake() {
    // Held during the call, so another thread's SetWakeHook returns only after a running hook has
    // finished.
    std::lock_guard lock(_hookMutex);
    if (_wakeHook) _wakeHook();
}

std::vector<std::string> Toasts::Visible(double now) {
    std::lock_guard lock(_mutex);
    while (!_toasts.empty() && now - _toasts.front().shownAt >= ToastSeconds) _toasts.pop_front();
    std::vector<std::string> out = _pinned;
    for (const Toast& t : _toasts) out.push_back(t.text);
    return out;
}

void Toasts::Pin(std::vector<std::string> texts) {
    {
        std::lock_guard lock(_mutex);
        _pinned = std::move(texts);
    }
    Wake();
}

}  // namespace Window
