#pragma once
// Event<Args...>: a list of handlers raised in the order they were added.
//
// Guarantees:
// - Raise runs the handlers over a snapshot: a handler added or removed while the event is being
//   raised takes effect after that raise (a handler removed during a raise still runs in it).
// - Remove takes the handle that Add returned; removing an unknown or removed handle does nothing.
// - Raising with no handlers does nothing.
// - Copying an event copies no handlers: a copy of a component starts with empty events.
// Main thread only.
#include <cstdint>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

namespace Engine {

using HandlerId = std::uint64_t;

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
        for (const auto& entry : snapshot) entry->handler(args...);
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
            for (const auto& entry : snapshot) entry->handler(args...);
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

class Component;

// An event whose handlers can also be wired in the scene file: a target component and an
// operation on it (with the event's argument or a fixed one). Wired handlers run before the ones
// added in code, in wiring order. Copies keep their wiring; the wired targets are references
// (ListReferences, References.h), re-pointed when the target was copied along.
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
    std::size_t WiredCount() const { return _wired.size(); }

    void Raise(Args... args) const {
        const auto wired = _wired;
        for (const auto& w : wired) {
            if (w.target) w.call(*w.target, args...);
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
