/*
 * Copies each log line to a console stream and, when a path was given, to a descriptor that stays
 * open for the object's lifetime. Both public methods funnel into Write, whose mutex covers the
 * two outputs together, so console and file keep the same order.
 */
#include "platform/linux/ConsoleLog.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <filesystem>

#include "platform/Errors.h"
#include "platform/posix/UtcTimestamp.h"

namespace Platform {
ConsoleLog::ConsoleLog(Options options) : _options(std::move(options)) {
    if (_options.logFilePath.empty()) return;
    std::error_code ec;
    const auto parent = std::filesystem::path(_options.logFilePath).parent_path();
    // The error code is not checked: if the directories could not be made, the open below fails
    // and reports it.
    if (!parent.empty()) std::filesystem::create_directories(parent, ec);
    _fd = ::open(_options.logFilePath.c_str(), O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC, 0644);
    if (_fd < 0) {
        ThrowErrnoFailure(errno, "Cannot open the log file " + _options.logFilePath);
    }
}

ConsoleLog::~ConsoleLog() {
    if (_fd >= 0) ::close(_fd);
}

void ConsoleLog::Info(std::string_view line) { Write(LogLevel::Info, line); }

void ConsoleLog::Error(std::string_view line) { Write(LogLevel::Error, line); }

void ConsoleLog::Write(LogLevel level, std::string_view line) {
    {
        std::lock_guard lock(_mutex);
        std::FILE* stream = level == LogLevel::Info ? _options.out : _options.err;
        if (stream) {
            std::fwrite(line.data(), 1, line.size(), stream);
            std::fputc('\n', stream);
            std::fflush(stream);
        }
        if (_fd >= 0) {
            std::string record = UtcTimestamp();
            record += level == LogLevel::Info ? " INFO " : " ERROR ";
            record.append(line);
            record += '\n';
            // One write per record: O_APPEND keeps records whole even with other writers.
            size_t done = 0;
            // A short write resumes where it stopped: 30 of 50 bytes written leaves 20 to send
            // from offset 30.
            while (done < record.size()) {
                const ssize_t n = ::write(_fd, record.data() + done, record.size() - done);
                if (n < 0 && errno == EINTR) continue;
                if (n <= 0) break;
                done += static_cast<size_t>(n);
            }
        }
    }
    // The mutex is not recursive, so a listener that logs again would deadlock if called inside
    // the block above.
    if (_options.listener) {
        try {
            _options.listener(level, line);
        } catch (...) {
        }
    }
}

}  // namespace Platform
