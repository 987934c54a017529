#pragma once
// ThreadSafeEvent<Args...>: an event that may be added to, removed from and raised on any thread.
// The ad SDKs raise their events on threads of their own, and the system subscribes on the main
// thread, so their events cannot be the engine's main-thread-only Event.
//
// Guarantees (the same rules as Engine::Event, made safe across threads):
// - Raise runs the handlers over a snapshot taken under the lock, in the order added; the lock
//   is not held while handlers run, so a handler may add or remove handlers (also itself).
// - A handler removed while a raise is running on another thread may still run in that raise.
// - Remove takes the handle that Add returned; an unknown handle does nothing.
// - Raising two events at once from two threads runs both sets of handlers at once: a handler
//   that must see one call at a time serializes itself.
#include <algorithm>
#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <vector>

namespace Base {

template <class... Args>
class ThreadSafeEvent {
public:
    using Handler = std::function<void(Args...)>;
    using Id = std::uint64_t;

    ThreadSafeEvent() = default;
    ThreadSafeEvent(const ThreadSafeEvent&) = delete;
    ThreadSafeEvent& operator=(const ThreadSafeEvent&) = delete;

    Id Add(Handler handler) {
        std::lock_guard lock(_mutex);
        const Id id = ++_lastId;
        _handlers.push_back(std::make_shared<Entry>(Entry{id, std::move(handler)}));
        return id;
    }

    void Remove(Id id) {
        std::lock_guard lock(_mutex);
        std::erase_if(_handlers, [id](const auto& e) { return e->id == id; });
    }

    void Raise(Args... args) const {
        std::vector<std::shared_ptr<Entry>> snapshot;
        {
            std::lock_guard lock(_mutex);
            snapshot = _handlers;
        }
        for (const auto& entry : snapshot) entry->handler(args...);
    }

    std::size_t Count() const {
        std::lock_guard lock(_mutex);
        return _handlers.size();
    }

private:
    struct Entry {
        Id id;
        Handler handler;
    };
    mutable std::mutex _mutex;
    std::vector<std::shared_ptr<Entry>> _handlers;
    Id _lastId = 0;
};

}  // namespace Base
