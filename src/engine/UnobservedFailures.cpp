/*
 * Passes a caught exception to the installed handler or, without one, writes it as one line to the
 * log or stderr. The handler and log pointer are shared by all threads and guarded by one mutex.
 */
#include "engine/UnobservedFailures.h"

#include <cstdio>
#include <mutex>
#include <string>

#include "platform/Errors.h"
#include "platform/ILog.h"

namespace Engine {
namespace {

std::mutex& Mutex() {
    static std::mutex m;
    return m;
}
UnobservedFailures::Handler& CustomHandler() {
    static UnobservedFailures::Handler h;
    return h;
}
Platform::ILog*& DefaultLog() {
    static Platform::ILog* log = nullptr;
    return log;
}

}  // namespace

std::string UnobservedFailures::Describe(std::exception_ptr error) {
    try {
        if (error) std::rethrow_exception(error);
    } catch (const std::exception& e) {
        return Platform::ExceptionTypeName(e) + ": " + e.what();
    } catch (...) {
    }
    // Reached for a null pointer and for thrown values not derived from std::exception.
    return "unknown error";
}

void UnobservedFailures::Raise(std::exception_ptr error, std::string_view where) {
    Handler handler;
    Platform::ILog* log;
    {
        // Both are copied under the lock and used after it is released, so a handler may call
        // SetHandler or SetLog without deadlocking on the non-recursive mutex.
        std::lock_guard lock(Mutex());
        handler = CustomHandler();
        log = DefaultLog();
    }
    if (handler) {
        handler(error, where);
        return;
    }
    const std::string line = "Unobserved failure in " + std::string(where) + ": " + Describe(error);
    if (log) {
        log->Error(line);
    } else {
        std::fprintf(stderr, "%s\n", line.c_str());
    }
}

void UnobservedFailures::SetHandler(Handler handler) {
    std::lock_guard lock(Mutex());
    CustomHandler() = std::move(handler);
}

void UnobservedFailures::SetLog(Platform::ILog* log) {
    std::lock_guard lock(Mutex());
    DefaultLog() = log;
}

}  // namespace Engine
