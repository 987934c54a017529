#pragma once
// The desktop log: information lines to stdout, error lines to stderr, each exactly as given and
// followed by a newline; both also appended to a log file as "<UTC time> INFO|ERROR <text>".
//
// Guarantees: thread-safe; lines from different threads never interleave; each line is flushed
// (stdio) and written with one append (file) before the call returns, so nothing is lost in a
// crash. A failing write to the file is dropped silently: logging never throws after construction.
// The listener, when set, gets every line after it was written, outside the log's lock (it may log
// again); exceptions from it are swallowed.
#include <cstdio>
#include <functional>
#include <mutex>
#include <string>

#include "platform/ILog.h"

namespace Platform {

class ConsoleLog : public ILog {
public:
    struct Options {
        // Empty: no log file. Parent directories are created.
        std::string logFilePath;
        std::function<void(LogLevel, std::string_view)> listener;
        // Where the lines go on the console; tests may point these at files.
        std::FILE* out = stdout;
        std::FILE* err = stderr;
    };

    // Throws IoError / UnauthorizedAccessError when the log file cannot be opened.
    explicit ConsoleLog(Options options);
    ~ConsoleLog() override;
    ConsoleLog(const ConsoleLog&) = delete;
    ConsoleLog& operator=(const ConsoleLog&) = delete;

    void Info(std::string_view line) override;
    void Error(std::string_view line) override;

private:
    void Write(LogLevel level, std::string_view line);

    Options _options;
    int _fd = -1;
    std::mutex _mutex;
};

}  // namespace Platform
