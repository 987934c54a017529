/*
 * Keeps started coroutines in one list and their pending waits in another, and resumes the waits
 * that have come due. Start runs a routine at once; an awaiter inside it calls RegisterWait, which
 * stores the suspended leaf with its chain's root. RunDue later resumes that leaf, drops the chain
 * or keeps the wait. Chains that end, fail or are dropped leave through Finish, which destroys the
 * frame.
 */
#include "engine/RoutineScheduler.h"

#include <algorithm>
#include <limits>
#include <stdexcept>

#include "engine/GameObject.h"
#include "engine/Time.h"
#include "engine/UnobservedFailures.h"

namespace Engine {

namespace detail {
void RegisterWait(const ChainContext& context, std::coroutine_handle<> leaf,
                  WaitCondition condition) {
    if (!context.scheduler) throw std::logic_error("a wait outside a started routine");
    context.scheduler->Register(context.root, leaf, std::move(condition));
}
}  // namespace detail

RoutineScheduler::RoutineScheduler(const Time& time) : _time(time) {}

RoutineScheduler::~RoutineScheduler() { Clear(); }

void RoutineScheduler::Clear() {
    // Both lists are emptied before the frames are destroyed, so a destructor in a frame that
    // reaches this scheduler finds no entry for a routine that is going away.
    auto roots = std::move(_roots);
    _roots.clear();
    _waits.clear();
    for (auto& root : roots) root.handle.destroy();
}

void RoutineScheduler::Start(Routine routine, const GameObject* owner) {
    auto handle = routine.Release();
    if (!handle) throw std::logic_error("starting an empty or moved-from Routine");
    // The context and the root entry must exist before the first resume: a wait finds the
    // scheduler through the context, and a routine that ends without waiting is destroyed through
    // its entry.
    handle.promise().context = detail::ChainContext{this, handle};
    _roots.push_back(RootInfo{handle, owner, owner ? owner->DeactivationCount() : 0});
    Resume(handle, handle);
}

void RoutineScheduler::Register(std::coroutine_handle<> root, std::coroutine_handle<> leaf,
                                WaitCondition condition) {
    double until = 0;
    if (condition.kind == WaitCondition::Kind::ScaledTime) until = _time.Now() + condition.seconds;
    if (condition.kind == WaitCondition::Kind::UnscaledTime)
        until = _time.UnscaledNow() + condition.seconds;
    _waits.push_back(Wait{root, leaf, std::move(condition), _time.FrameCount(), until});
}

RoutineScheduler::RootInfo* RoutineScheduler::FindRoot(std::coroutine_handle<> root) {
    auto it = std::find_if(_roots.begin(), _roots.end(),
                           [&](const RootInfo& r) { return r.handle.address() == root.address(); });
    return it == _roots.end() ? nullptr : &*it;
}

// Comparing counts catches an owner switched off and on again between two checks: a count of 2 at
// the start and 3 now drops the routine although the owner is active.
bool RoutineScheduler::Dropped(const RootInfo& info) const {
    if (!info.owner) return false;
    return !info.owner->ActiveInHierarchy() ||
           info.owner->DeactivationCount() != info.ownerDeactivations;
}

bool RoutineScheduler::Ready(const Wait& wait) const {
    // A wait registered in frame 7 is first tested in frame 8, even one of 0 seconds.
    if (_time.FrameCount() <= wait.frame) return false;
    switch (wait.condition.kind) {
        case WaitCondition::Kind::NextFrame:
            return true;
        case WaitCondition::Kind::ScaledTime:
            return _time.Now() >= wait.until;
        case WaitCondition::Kind::UnscaledTime:
            return _time.UnscaledNow() >= wait.until;
        case WaitCondition::Kind::Predicate:
            return wait.condition.predicate();
    }
    return false;
}

double RoutineScheduler::NextDue() const {
    constexpr double Never = std::numeric_limits<double>::infinity();
    double due = Never;
    for (const Wait& wait : _waits) {
        switch (wait.condition.kind) {
            case WaitCondition::Kind::NextFrame:
                return -Never;
            case WaitCondition::Kind::Predicate:
                try {
                    if (wait.condition.predicate()) return -Never;
                } catch (...) {
                    return -Never;  // RunDue hands it on
                }
                break;
            case WaitCondition::Kind::UnscaledTime:
                due = std::min(due, wait.until);
                break;
            case WaitCondition::Kind::ScaledTime:
                // Converts the remaining scaled time to unscaled: with 2 seconds left at scale 0.5
                // and an unscaled time of 30, the wait is due at 34. Scale 0 would divide by zero.
                if (_time.TimeScale() > 0)
                    due = std::min(
                        due, _time.UnscaledNow() + (wait.until - _time.Now()) / _time.TimeScale());
                break;
        }
    }
    return due;
}

void RoutineScheduler::RunDue() {
    // Taking the list out lets resumed routines register new waits without disturbing this loop;
    // those gather in _waits.
    std::vector<Wait> due = std::move(_waits);
    _waits.clear();
    std::vector<Wait> kept;
    for (auto& wait : due) {
        RootInfo* info = FindRoot(wait.root);
        if (!info) continue;
        if (Dropped(*info)) {
            Finish(wait.root);
            continue;
        }
        bool ready = false;
        try {
            ready = Ready(wait);
        } catch (...) {
            UnobservedFailures::Raise(std::current_exception(), "routine wait condition");
            Finish(wait.root);
            continue;
        }
        if (ready) {
            Resume(wait.root, wait.leaf);
        } else {
            kept.push_back(std::move(wait));
        }
    }
    // Older waits go ahead of the new ones, which keeps registration order for the next pass.
    kept.insert(kept.end(), std::make_move_iterator(_waits.begin()),
                std::make_move_iterator(_waits.end()));
    _waits = std::move(kept);
}

void RoutineScheduler::Resume(std::coroutine_handle<> root, std::coroutine_handle<> leaf) {
    leaf.resume();
    if (root.done()) {
        // Looked up only now, because the resumed code may have started other routines and so
        // moved the entries of _roots.
        RootInfo* info = FindRoot(root);
        if (info && info->handle.promise().error) {
            UnobservedFailures::Raise(info->handle.promise().error, "routine");
        }
        Finish(root);
    }
}

void RoutineScheduler::Finish(std::coroutine_handle<> root) {
    auto it = std::find_if(_roots.begin(), _roots.end(),
                           [&](const RootInfo& r) { return r.handle.address() == root.address(); });
    if (it == _roots.end()) return;
    // Copied out because erase invalidates the iterator; the frame is destroyed last, when neither
    // list refers to it any more.
    auto handle = it->handle;
    _roots.erase(it);
    std::erase_if(_waits, [&](const Wait& w) { return w.root.address() == root.address(); });
    handle.destroy();
}

}  // namespace Engine
