#pragma once
// Event<Args...>: a list of handlers raised in the order they were added.
//
// Guarantees:
// - Raise runs the handlers over a snapshot: a handler added or removed while the event is being
//   raised takes effect after that raise (a handler removed during a raise still runs in it).
// - Remove takes the handle that Add returned; removing an unknown or removed handle does nothing.
// - Raising with no handlers does nothing.
// - A handler that throws does not silence the others: its failure goes to the handler of
//   unobserved failures (UnobservedFailures.h) and the raise goes on with the next handler. Raise
//   itself never throws what a handler threw.
// - Copying an event copies no handlers: a copy of a component starts with empty events.
// Main thread only.
#include <cstdint>
#include <exception>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

namespace Engine {

using HandlerId = std::uint64_t;
class Component;

namespace EventDetail {
// Reports a handler's failure as unobserved; `target` is the component of a wired call, if any.
void ReportHandlerFailure(std::exception_ptr error, const Component* target);
// Whether a wired call may go into target; false (and reported) when its creation hook failed.
bool MayCallInto(const Component& target);

template <class Call, class... Args>
void RunHandler(const Call& call, const Component* target, Args&... args) {
    try {
        call(args...);
    } catch (...) {
        ReportHandlerFailure(std::current_exception(), target);
    }
}
}  // namespace EventDetail

template <class... Args>
class Event {
public:
    using Handler = std::function<void(Args...)>;

    Event() = default;
    Event(const Event&) {}
    Event& operator=(const Event&) { return *this; }

    HandlerId Add(Handler handler) {
        const HandlerId id = ++_lastId;
        _handlers.push_back(std::make_shared<Entry>(Entry{id, std::move(handler)}));
        return id;
    }

    void Remove(HandlerId id) {
        std::erase_if(_handlers, [id](const auto& e) { return e->id == id; });
    }

    void Raise(Args... args) const {
        if (_handlers.empty()) return;
        const auto snapshot = _handlers;
        for (const auto& entry : snapshot)
            EventDetail::RunHandler(entry->handler, nullptr, args...);
    }

    // Removes every handler (wired handlers of a SceneEvent stay). During a raise: as Remove.
    void Clear() { _handlers.clear(); }

    bool Empty() const { return _handlers.empty(); }
    std::size_t Count() const { return _handlers.size(); }

    // The handlers as they are now, as one callable (empty when there are none). Later changes to
    // the event do not reach it.
    Handler Snapshot() const {
        if (_handlers.empty()) return {};
        return [snapshot = _handlers](Args... args) {
            for (const auto& entry : snapshot)
                EventDetail::RunHandler(entry->handler, nullptr, args...);
        };
    }

private:
    struct Entry {
        HandlerId id;
        Handler handler;
    };
    std::vector<std::shared_ptr<Entry>> _handlers;
    HandlerId _lastId = 0;
};

// An event whose handlers can also be wired in the scene file: a target component and an
// operation on it (with the event's argument or a fixed one). Wired handlers run before the ones
// added in code, in wiring order, and fail one by one as those do. A wired call into a component
// whose creation hook failed (Component.h) is not made; each raise reports it as unobserved. Copies
// keep their wiring; the wired targets are references (ListReferences, References.h), re-pointed
// when the target was copied along.
template <class... Args>
class SceneEvent : public Event<Args...> {
public:
    using WiredCall = std::function<void(Component& target, Args...)>;

    SceneEvent() = default;
    SceneEvent(const SceneEvent& other) : Event<Args...>(), _wired(other._wired) {}
    SceneEvent& operator=(const SceneEvent& other) {
        _wired = other._wired;
        return *this;
    }

    void AddWired(Component* target, WiredCall call) {
        _wired.push_back(Wired{target, std::move(call)});
    }

    void Raise(Args... args) const {
        const auto wired = _wired;
        for (const auto& w : wired) {
            if (!w.target || !EventDetail::MayCallInto(*w.target)) continue;
            EventDetail::RunHandler([&](Args&... a) { w.call(*w.target, a...); }, w.target,
                                    args...);
        }
        Event<Args...>::Raise(args...);
    }

    // The wired targets; a check that grows lists gets one more wiring that does nothing.
    template <class Refs>
    void ListReferences(Refs& refs) {
        if (refs.GrowsLists()) _wired.push_back(Wired{nullptr, [](Component&, Args...) {}});
        for (auto& w : _wired) refs(w.target);
    }

private:
    struct Wired {
        Component* target;
        WiredCall call;
    };
    std::vector<Wired> _wired;
};

}  // namespace Engine
