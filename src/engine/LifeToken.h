#pragma once
// Tells handlers whether the object that added them still exists. A component that subscribes to
// an event of a longer-lived object (a single-instance object, another scene's component) wraps
// its handler with Guard: once the component is destroyed the handler does nothing.
//
// Each instance has its own flag: a copy (a component cloned from a template) starts alive and is
// independent of its original.
#include <memory>
#include <utility>

namespace Engine {

class LifeToken {
public:
    LifeToken() : _alive(std::make_shared<bool>(true)) {}
    LifeToken(const LifeToken&) : LifeToken() {}
    LifeToken& operator=(const LifeToken&) { return *this; }
    ~LifeToken() { *_alive = false; }

    // A handler that calls `f` with its arguments while the owner of this token exists.
    template <class F>
    auto Guard(F f) const {
        return [alive = _alive, f = std::move(f)](auto&&... args) {
            if (*alive) f(std::forward<decltype(args)>(args)...);
        };
    }

private:
    std::shared_ptr<bool> _alive;
};

}  // namespace Engine
