/*
 * Builds typed exceptions from errno values and describes exceptions as text. ThrowErrnoFailure
 * rethrows what ErrnoFailure makes, so raised and stored failures share one type and message.
 */
#include "platform/Errors.h"

#include <cxxabi.h>

#include <cstdlib>
#include <memory>
#include <typeinfo>

#include "base/ErrnoText.h"

namespace Platform {

std::exception_ptr ErrnoFailure(int error, const std::string& what) {
    const std::string message = what + ": " + Base::ErrnoText(error);
    if (Base::IsAccessDenied(error))
        return std::make_exception_ptr(UnauthorizedAccessError(message));
    return std::make_exception_ptr(IoError(message));
}

void ThrowErrnoFailure(int error, const std::string& what) {
    std::rethrow_exception(ErrnoFailure(error, what));
}

std::string ExceptionTypeName(const std::exception& e) {
    const char* mangled = typeid(e).name();
    int status = 0;
    // __cxa_demangle allocates its result with malloc, hence std::free as the deleter.
    std::unique_ptr<char, void (*)(void*)> demangled(
        abi::__cxa_demangle(mangled, nullptr, nullptr, &status), std::free);
    // When demangling fails, the raw name still identifies the type.
    return status == 0 && demangled ? std::string(demangled.get()) : std::string(mangled);
}

std::string ExceptionText(const std::exception& e) {
    return ExceptionTypeName(e) + ": " + e.what();
}

}  // namespace Platform
