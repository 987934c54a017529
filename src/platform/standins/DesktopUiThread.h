#pragma once
// The UI thread of the desktop: the platform thread that the ad SDKs are called on, handed by the
// platform to its SDKs, which run what is given to their RunOnUiThread here.
//
// The desktop has one main thread, so its UI thread is the engine's main thread (the thread that
// made this object, whose frames drain the executor). What runs as the UI thread's work is marked,
// so that the stand-in SDKs can refuse a call that did not come through Run, as a phone's SDK
// refuses one made on the engine's thread:
// - Run on the main thread runs the action at once, as the UI thread's work (nested runs too).
//   From any other thread it posts the action to the main-thread executor, where it runs as the
//   UI thread's work during the next frame's drain. Thread-safe.
// - IsCurrent: this thread is doing the UI thread's work (inside a Run on the main thread).
// - OnMainThread: this thread is the engine's main thread.
// Running at once on the main thread keeps the desktop's calls where they were: a load or a show
// takes effect inside the call that asks for it, as before, and the stand-ins' delays count from
// there.
#include <functional>
#include <memory>
#include <string_view>
#include <thread>

namespace Engine {
class MainThreadExecutor;
}

namespace Platform {

class DesktopUiThread {
public:
    // Posts from other threads go to `executor`, which must outlive the posts.
    explicit DesktopUiThread(Engine::MainThreadExecutor& executor);

    void Run(std::function<void()> action) const;
    bool IsCurrent() const;
    bool OnMainThread() const;
    // Inside the work of any desktop UI thread (for SDK objects that do not know their SDK's).
    static bool InAnyRun();
    // Throws std::logic_error "<sdk>: <operation> must be called on the UI thread" unless
    // IsCurrent (resp. InAnyRun): the stand-ins' loud refusal of a call on the wrong thread.
    void Require(std::string_view sdk, std::string_view operation) const;
    static void RequireAny(std::string_view sdk, std::string_view operation);

private:
    struct State {
        std::thread::id main = std::this_thread::get_id();
    };
    static void RunAsUi(const State* state, const std::function<void()>& action);

    Engine::MainThreadExecutor& _executor;
    std::shared_ptr<const State> _state = std::make_shared<State>();
};

}  // namespace Platform
