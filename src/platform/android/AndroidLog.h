#pragma once
// The Android log: every line goes to the system log (logcat) through __android_log_write with
// the tag "addon-app", information lines at INFO and error lines at ERROR. Standard output and
// standard error go nowhere in an Android app, so nothing else would show them.
//
// Guarantees: thread-safe (the system log takes each call whole); never throws. A line longer
// than kMaxChunkBytes is written as several entries of at most that many bytes, split between
// UTF-8 sequences, since the system log cuts an entry at about 4 KB; their concatenation is the
// line. A NUL byte ends what the system log shows of an entry; a "%" is text.
//
// InstallAndroidLog() is the first thing the library's entry point (JNI_OnLoad) calls, before
// anything that can fail: it makes the process's log and has an uncaught exception (std::terminate)
// write "uncaught exception: <what()>" at FATAL before the process ends as it would have. It
// returns the same log every time (the handler is installed once); the log lives until the process
// ends, so threads still running at exit may log.
#include <cstddef>
#include <string_view>

#include "platform/ILog.h"

namespace Platform {

class AndroidLog : public ILog {
public:
    static constexpr const char* kTag = "addon-app";
    static constexpr std::size_t kMaxChunkBytes = 4000;

    void Info(std::string_view line) override;
    void Error(std::string_view line) override;
    // What the terminate handler writes; for the entry point's own last words too.
    void Fatal(std::string_view line);
};

AndroidLog& InstallAndroidLog();

}  // namespace Platform
