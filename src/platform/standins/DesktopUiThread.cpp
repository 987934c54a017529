/*
 * Marks work as the UI thread's with a thread-local pointer to the State of the object running it,
 * and checks SDK calls against that mark.
 */
#include "platform/standins/DesktopUiThread.h"

#include <stdexcept>
#include <string>
#include <utility>

#include "engine/MainThreadExecutor.h"

namespace Platform {

namespace {
// The UI thread whose work this thread is doing, or nullptr.
thread_local const void* tRunningUi = nullptr;

[[noreturn]] void Refuse(std::string_view sdk, std::string_view operation) {
    throw std::logic_error(std::string(sdk) + ": " + std::string(operation) +
                           " must be called on the UI thread");
}
}  // namespace

DesktopUiThread::DesktopUiThread(Engine::MainThreadExecutor& executor) : _executor(executor) {}

void DesktopUiThread::RunAsUi(const State* state, const std::function<void()>& action) {
    // The destructor puts the previous mark back even when the action throws, so a nested run
    // leaves the outer one marked.
    struct Restore {
        const void* outer;
        ~Restore() { tRunningUi = outer; }
    } restore{std::exchange(tRunningUi, state)};
    action();
}

void DesktopUiThread::Run(std::function<void()> action) const {
    if (OnMainThread()) return RunAsUi(_state.get(), action);
    // The lambda shares ownership of the state, so the marked address stays valid even if this
    // object goes before the drain.
    _executor.Post([state = _state, action = std::move(action)] { RunAsUi(state.get(), action); });
}

// Comparing the address tells two objects apart: inside the Run of one, the other's IsCurrent is
// false while InAnyRun is true.
bool DesktopUiThread::IsCurrent() const { return tRunningUi == _state.get() && OnMainThread(); }

bool DesktopUiThread::OnMainThread() const { return std::this_thread::get_id() == _state->main; }

bool DesktopUiThread::InAnyRun() { return tRunningUi != nullptr; }

void DesktopUiThread::Require(std::string_view sdk, std::string_view operation) const {
    if (!IsCurrent()) Refuse(sdk, operation);
}

void DesktopUiThread::RequireAny(std::string_view sdk, std::string_view operation) {
    if (!InAnyRun()) Refuse(sdk, operation);
}

}  // namespace Platform
