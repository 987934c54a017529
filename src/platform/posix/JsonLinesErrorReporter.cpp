/*
 * Appends error reports as JSON lines to a file that stays open for the reporter's lifetime. Both
 * public report methods map their arguments onto the same five fields and hand them to Append.
 * Append builds the line without the lock and takes the mutex just for writing.
 */
#include "platform/posix/JsonLinesErrorReporter.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <filesystem>
#include <nlohmann/json.hpp>

#include "base/ErrnoText.h"
#include "platform/AppFileNames.h"
#include "platform/Errors.h"
#include "platform/IFileSystem.h"
#include "platform/posix/UtcTimestamp.h"

namespace Platform {
JsonLinesErrorReporter::JsonLinesErrorReporter(const std::string& dataDirectory)
    : _path(IFileSystem::Combine(dataDirectory, std::string(AppFileNames::ErrorReports))) {
    // The result is not looked at: if the directory is still missing, open fails and its errno
    // goes into the exception.
    std::error_code ec;
    std::filesystem::create_directories(dataDirectory, ec);
    // O_APPEND places each write at the current end of the file, so earlier reports are kept.
    _fd = ::open(_path.c_str(), O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC, 0600);
    if (_fd < 0) {
        ThrowErrnoFailure(errno, "Cannot open the error report file " + _path);
    }
}

JsonLinesErrorReporter::~JsonLinesErrorReporter() {
    if (_fd >= 0) ::close(_fd);
}

void JsonLinesErrorReporter::ReportException(const std::exception& e,
                                             std::string_view conditionText) {
    Append(ExceptionTypeName(e), e.what(), conditionText, {});
}

void JsonLinesErrorReporter::ReportError(std::string_view conditionText,
                                         std::string_view stackTraceText) {
    Append("Error", conditionText, conditionText, stackTraceText);
}

void JsonLinesErrorReporter::Append(std::string_view type, std::string_view message,
                                    std::string_view condition, std::string_view stackTrace) {
    // The ordered variant keeps the keys in insertion order; plain json would sort them by name.
    nlohmann::ordered_json report;
    report["time"] = UtcTimestamp();
    report["type"] = type;
    report["message"] = message;
    report["condition"] = condition;
    report["stackTrace"] = stackTrace;
    std::string line;
    try {
        // The indent of -1 gives compact output, and newlines inside a text are escaped, so the
        // '\n' added below is the line's only one.
        line = report.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
    } catch (const std::exception& e) {
        std::fprintf(stderr, "error report dropped: %s\n", e.what());
        return;
    }
    line += '\n';
    // Held over the whole loop because write may take part of the line; another thread's report
    // must not land between the pieces.
    std::lock_guard lock(_mutex);
    size_t done = 0;
    while (done < line.size()) {
        const ssize_t n = ::write(_fd, line.data() + done, line.size() - done);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) {
            std::fprintf(stderr, "error report dropped: cannot write %s: %s\n", _path.c_str(),
                         Base::ErrnoText(errno).c_str());
            return;
        }
        done += static_cast<size_t>(n);
    }
}

}  // namespace Platform
