#pragma once
// Runs the routines of one scene: starts them, keeps their waits and resumes them in the
// routines phase of the frame.
//
// Rules:
// - Start runs the routine at once up to its first wait (or to its end).
// - Resume: in each routines phase, every wait registered before the phase whose condition holds
//   is resumed, in registration order. Waits registered during the phase are looked at in the
//   next frame's phase.
// - Dropping: a routine whose owner object is inactive in the hierarchy at its check, or whose
//   owner was deactivated since the routine started, is destroyed without resuming. A routine
//   without an owner runs until it ends.
// - A routine that ends with an exception hands it to the handler of unobserved failures.
#include <coroutine>
#include <vector>

#include "engine/Routine.h"

namespace Engine {

class GameObject;
class Time;

class RoutineScheduler {
public:
    explicit RoutineScheduler(const Time& time);
    ~RoutineScheduler();
    RoutineScheduler(const RoutineScheduler&) = delete;
    RoutineScheduler& operator=(const RoutineScheduler&) = delete;

    // owner may be nullptr.
    void Start(Routine routine, const GameObject* owner);
    void RunDue();
    std::size_t Running() const { return _roots.size(); }
    // The unscaled time (Time::UnscaledNow) at which the next RunDue resumes something: minus
    // infinity (the next frame) for a wait on the next frame or on a condition that holds now (or
    // throws), the first timed wait's due time otherwise (a scaled one at the present time scale;
    // never at scale 0), infinity when no wait is timed. A condition that does not hold now is
    // looked at again in the next frame, whenever that comes.
    double NextDue() const;
    // Destroys every routine without resuming it.
    void Clear();

    // Called by the chain's awaiters.
    void Register(std::coroutine_handle<> root, std::coroutine_handle<> leaf,
                  WaitCondition condition);

private:
    struct RootInfo {
        std::coroutine_handle<Routine::promise_type> handle;
        const GameObject* owner;
        unsigned long ownerDeactivations;
    };
    struct Wait {
        std::coroutine_handle<> root;
        std::coroutine_handle<> leaf;
        WaitCondition condition;
        long frame;
        double until;
    };

    RootInfo* FindRoot(std::coroutine_handle<> root);
    bool Dropped(const RootInfo& info) const;
    bool Ready(const Wait& wait) const;
    void Resume(std::coroutine_handle<> root, std::coroutine_handle<> leaf);
    void Finish(std::coroutine_handle<> root);

    const Time& _time;
    std::vector<RootInfo> _roots;
    std::vector<Wait> _waits;
};

}  // namespace Engine
