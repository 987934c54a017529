#pragma once
// The boundary of a native method: no C++ exception may leave one (it would unwind through the
// VM's frames and abort the process). Guarded runs a native's body and turns whatever it throws
// into a pending java.lang.RuntimeException whose message is the exception's what() (made through
// UTF-16, so every character arrives; "unknown C++ exception" for one that is no std::exception);
// the native then returns a zero value, which Java never sees because the exception is thrown on
// return.
#include <jni.h>

#include <exception>
#include <string_view>
#include <type_traits>

namespace Platform::Jni {

// Makes a RuntimeException with the text pending on this thread, in place of any pending one.
// When even that fails (the VM is out of memory), the VM's own exception is left pending.
void ThrowRuntimeException(JNIEnv& env, std::string_view text) noexcept;

template <typename Body>
auto Guarded(JNIEnv* env, Body&& body) noexcept -> decltype(body()) {
    using Result = decltype(body());
    try {
        return body();
    } catch (const std::exception& e) {
        ThrowRuntimeException(*env, e.what());
    } catch (...) {
        ThrowRuntimeException(*env, "unknown C++ exception");
    }
    if constexpr (!std::is_void_v<Result>) return Result{};
}

}  // namespace Platform::Jni
