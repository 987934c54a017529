#pragma once
// Routines: operations that give control back to the frame and resume on a later frame, on the
// main thread. Written as C++20 coroutines.
//
// - `Routine` is the bottom of a chain: started by RoutineScheduler::Start (or Component::
//   StartRoutine), it runs at once up to its first wait, then resumes in the routines phase of a
//   later frame. It belongs to an owner object: when that object goes inactive the routine is
//   dropped (destroyed without resuming). An exception that leaves a routine goes to the handler
//   of unobserved failures.
// - `Task<T>` is an operation that completes with a value or an exception; it runs when awaited
//   (from a Routine or another Task) and passes its result, or rethrows its exception, to the
//   awaiting coroutine.
// - Waits: `co_await NextFrame{}`, `co_await WaitForSeconds{s}` (scaled time; stands still at
//   time scale 0), `co_await WaitForSecondsRealtime{s}`, `co_await WaitUntil{predicate}`. Every
//   wait resumes on a later frame than the one it began in, even a wait of 0 seconds.
// - `Completion<T>`: a result that someone else sets later (an SDK callback on the main thread);
//   awaiting it resumes in the first routines phase after it was set.
//
// A g++ 12 fault to keep clear of: a temporary lambda (or a temporary made from one) inside a
// co_await expression is destroyed twice when its captures have destructors. Name the lambda, or
// the awaiter, on a line of its own:
//     auto ready = [state] { return state->done; };   // not: co_await WaitUntil([state] {...});
//     co_await WaitUntil(ready);
#include <coroutine>
#include <exception>
#include <functional>
#include <memory>
#include <optional>
#include <stdexcept>
#include <utility>
#include <variant>

namespace Engine {

class GameObject;
class RoutineScheduler;

namespace detail {

// What every coroutine of a chain knows: where to register its waits and whose routine it is.
struct ChainContext {
    RoutineScheduler* scheduler = nullptr;
    std::coroutine_handle<> root;
};

struct PromiseBase {
    ChainContext context;
    std::exception_ptr error;
    void unhandled_exception() { error = std::current_exception(); }
};

template <class P>
concept ChainPromise = std::is_base_of_v<PromiseBase, P>;

}  // namespace detail

class [[nodiscard]] Routine {
public:
    struct promise_type : detail::PromiseBase {
        Routine get_return_object() {
            return Routine(std::coroutine_handle<promise_type>::from_promise(*this));
        }
        std::suspend_always initial_suspend() noexcept { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        void return_void() {}
    };

    Routine(Routine&& other) noexcept : _handle(std::exchange(other._handle, nullptr)) {}
    Routine& operator=(Routine&& other) noexcept {
        if (this != &other) {
            if (_handle) _handle.destroy();
            _handle = std::exchange(other._handle, nullptr);
        }
        return *this;
    }
    Routine(const Routine&) = delete;
    ~Routine() {
        if (_handle) _handle.destroy();
    }

    // Hands the coroutine over to a scheduler.
    std::coroutine_handle<promise_type> Release() { return std::exchange(_handle, nullptr); }

private:
    explicit Routine(std::coroutine_handle<promise_type> h) : _handle(h) {}
    std::coroutine_handle<promise_type> _handle;
};

template <class T = void>
class [[nodiscard]] Task;

namespace detail {

template <class T>
struct TaskPromiseStorage : PromiseBase {
    std::optional<T> value;
    template <class U>
    void return_value(U&& v) {
        value.emplace(std::forward<U>(v));
    }
    T TakeValue() { return std::move(*value); }
};

template <>
struct TaskPromiseStorage<void> : PromiseBase {
    void return_void() {}
    void TakeValue() {}
};

}  // namespace detail

template <class T>
class [[nodiscard]] Task {
public:
    struct promise_type : detail::TaskPromiseStorage<T> {
        std::coroutine_handle<> continuation;

        Task get_return_object() {
            return Task(std::coroutine_handle<promise_type>::from_promise(*this));
        }
        std::suspend_always initial_suspend() noexcept { return {}; }
        auto final_suspend() noexcept {
            struct Resumer {
                bool await_ready() noexcept { return false; }
                std::coroutine_handle<> await_suspend(
                    std::coroutine_handle<promise_type> h) noexcept {
                    auto next = h.promise().continuation;
                    return next ? next : std::noop_coroutine();
                }
                void await_resume() noexcept {}
            };
            return Resumer{};
        }
    };

    Task(Task&& other) noexcept : _handle(std::exchange(other._handle, nullptr)) {}
    Task& operator=(Task&& other) noexcept {
        if (this != &other) {
            if (_handle) _handle.destroy();
            _handle = std::exchange(other._handle, nullptr);
        }
        return *this;
    }
    Task(const Task&) = delete;
    ~Task() {
        if (_handle) _handle.destroy();
    }

    bool await_ready() const noexcept { return false; }

    template <detail::ChainPromise P>
    std::coroutine_handle<> await_suspend(std::coroutine_handle<P> awaiting) {
        if (!_handle) throw std::logic_error("awaiting an empty or moved-from Task");
        auto& promise = _handle.promise();
        promise.context = awaiting.promise().context;
        promise.continuation = awaiting;
        return _handle;
    }

    T await_resume() {
        auto& promise = _handle.promise();
        if (promise.error) std::rethrow_exception(promise.error);
        return promise.TakeValue();
    }

private:
    explicit Task(std::coroutine_handle<promise_type> h) : _handle(h) {}
    std::coroutine_handle<promise_type> _handle;
};

// ---- Waits -------------------------------------------------------------------------------------

struct WaitCondition {
    enum class Kind { NextFrame, ScaledTime, UnscaledTime, Predicate };
    Kind kind = Kind::NextFrame;
    double seconds = 0;
    std::function<bool()> predicate;
};

namespace detail {
void RegisterWait(const ChainContext& context, std::coroutine_handle<> leaf,
                  WaitCondition condition);

// The waits are their own awaiters (no operator co_await returning a temporary: g++ 12 destroys
// such temporaries twice when they hold a std::function).
template <class Derived>
struct WaitBase {
    bool await_ready() const noexcept { return false; }
    template <ChainPromise P>
    void await_suspend(std::coroutine_handle<P> h) const {
        RegisterWait(h.promise().context, h, static_cast<const Derived&>(*this).Condition());
    }
    void await_resume() const noexcept {}
};
}  // namespace detail

struct NextFrame : detail::WaitBase<NextFrame> {
    WaitCondition Condition() const { return {WaitCondition::Kind::NextFrame, 0, {}}; }
};

struct WaitForSeconds : detail::WaitBase<WaitForSeconds> {
    explicit WaitForSeconds(double s) : seconds(s) {}
    double seconds;
    WaitCondition Condition() const { return {WaitCondition::Kind::ScaledTime, seconds, {}}; }
};

struct WaitForSecondsRealtime : detail::WaitBase<WaitForSecondsRealtime> {
    explicit WaitForSecondsRealtime(double s) : seconds(s) {}
    double seconds;
    WaitCondition Condition() const { return {WaitCondition::Kind::UnscaledTime, seconds, {}}; }
};

struct WaitUntil : detail::WaitBase<WaitUntil> {
    explicit WaitUntil(std::function<bool()> p) : predicate(std::move(p)) {}
    std::function<bool()> predicate;
    WaitCondition Condition() const { return {WaitCondition::Kind::Predicate, 0, predicate}; }
};

// ---- Completion --------------------------------------------------------------------------------

// A value (or an error) that arrives later from outside the routine world. Copies share one state.
// Set and awaited on the main thread.
template <class T>
class Completion {
public:
    Completion() : _state(std::make_shared<State>()) {}

    void SetResult(T value) {
        if (IsDone()) throw std::logic_error("Completion already set");
        _state->result.template emplace<1>(std::move(value));
    }
    void SetException(std::exception_ptr error) {
        if (IsDone()) throw std::logic_error("Completion already set");
        _state->result.template emplace<2>(error);
    }
    bool IsDone() const { return _state->result.index() != 0; }

    // Awaits the result and returns it (or rethrows the error).
    Task<T> Get() const {
        auto state = _state;
        auto done = [state] { return state->result.index() != 0; };
        WaitUntil wait(done);
        co_await wait;
        if (state->result.index() == 2) std::rethrow_exception(std::get<2>(state->result));
        co_return std::get<1>(state->result);
    }

private:
    struct State {
        std::variant<std::monostate, T, std::exception_ptr> result;
    };
    std::shared_ptr<State> _state;
};

}  // namespace Engine
