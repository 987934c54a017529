#pragma once
// The one handler of failures that nobody awaits: a routine that ends with an exception, an
// executor action or a frame hook that throws. The default handler writes an error line to the
// log it was given (or to stderr before any); tests and the app install their own.
#include <exception>
#include <functional>
#include <string_view>

namespace Platform {
class ILog;
}

namespace Engine {

class UnobservedFailures {
public:
    using Handler = std::function<void(std::exception_ptr, std::string_view where)>;

    static void Raise(std::exception_ptr error, std::string_view where);
    // Replaces the handler; an empty handler restores the default.
    static void SetHandler(Handler handler);
    // The default handler logs through this log (not owned; nullptr means stderr).
    static void SetLog(Platform::ILog* log);
    // "<type>: <what>" of an exception, or "unknown error".
    static std::string Describe(std::exception_ptr error);
};

}  // namespace Engine
