#include "platform/android/AndroidLog.h"

#include <android/log.h>

#include <cstdlib>
#include <exception>
#include <mutex>
#include <string>

namespace Platform {
namespace {

// The length of the longest start of `text` no longer than `limit` that does not end inside a
// UTF-8 sequence (a sequence longer than the limit is cut anyway, so that every chunk moves on).
std::size_t ChunkLength(std::string_view text, std::size_t limit) {
    if (text.size() <= limit) return text.size();
    std::size_t length = limit;
    while (length > 0 && (static_cast<unsigned char>(text[length]) & 0xC0) == 0x80) --length;
    return length == 0 ? limit : length;
}

void Write(int priority, std::string_view line) {
    std::string chunk;
    do {
        const std::size_t length = ChunkLength(line, AndroidLog::kMaxChunkBytes);
        // __android_log_write takes the text as it is; __android_log_print would format it into a
        // buffer of 1 KB and cut the rest.
        chunk.assign(line.substr(0, length));
        __android_log_write(priority, AndroidLog::kTag, chunk.c_str());
        line.remove_prefix(length);
    } while (!line.empty());
}

std::terminate_handler previousHandler = nullptr;

[[noreturn]] void LogTermination() {
    std::string what = "terminating without an exception";
    if (const std::exception_ptr exception = std::current_exception()) {
        try {
            std::rethrow_exception(exception);
        } catch (const std::exception& e) {
            what = std::string("uncaught exception: ") + e.what();
        } catch (...) {
            what = "uncaught exception of a type that is no std::exception";
        }
    }
    InstallAndroidLog().Fatal(what);
    if (previousHandler) previousHandler();
    std::abort();
}

}  // namespace

void AndroidLog::Info(std::string_view line) { Write(ANDROID_LOG_INFO, line); }

void AndroidLog::Error(std::string_view line) { Write(ANDROID_LOG_ERROR, line); }

void AndroidLog::Fatal(std::string_view line) { Write(ANDROID_LOG_FATAL, line); }

AndroidLog& InstallAndroidLog() {
    // Never destroyed: threads that outlive the entry point may still log at exit.
    static AndroidLog* const log = new AndroidLog();
    static std::once_flag handlerInstalled;
    std::call_once(handlerInstalled, [] { previousHandler = std::set_terminate(&LogTermination); });
    return *log;
}

}  // namespace Platform
