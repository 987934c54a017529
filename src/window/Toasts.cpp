#include "window/Toasts.h"

namespace Window {

void Toasts::Show(std::string text, double now) {
    std::lock_guard lock(_mutex);
    _toasts.push_back(Toast{std::move(text), now});
}

std::vector<std::string> Toasts::Visible(double now) {
    std::lock_guard lock(_mutex);
    while (!_toasts.empty() && now - _toasts.front().shownAt >= ToastSeconds) _toasts.pop_front();
    std::vector<std::string> out = _pinned;
    for (const Toast& t : _toasts) out.push_back(t.text);
    return out;
}

void Toasts::Pin(std::vector<std::string> texts) {
    std::lock_guard lock(_mutex);
    _pinned = std::move(texts);
}

}  // namespace Window
