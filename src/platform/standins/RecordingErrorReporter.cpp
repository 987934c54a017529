/*
 * Turns each reported error into a Report in one list, which readers copy or count under the same
 * mutex.
 */
#include "platform/standins/RecordingErrorReporter.h"

#include "platform/Errors.h"

namespace Platform {

void RecordingErrorReporter::ReportException(const std::exception& e,
                                             std::string_view conditionText) {
    // Built before locking, so copying the texts does not hold up other threads. The stack trace
    // stays empty here.
    Report r{true, ExceptionTypeName(e), e.what(), std::string(conditionText), {}};
    std::lock_guard lock(_mutex);
    _reports.push_back(std::move(r));
}

void RecordingErrorReporter::ReportError(std::string_view conditionText,
                                         std::string_view stackTraceText) {
    Report r{false, "Error", std::string(conditionText), std::string(conditionText),
             std::string(stackTraceText)};
    std::lock_guard lock(_mutex);
    _reports.push_back(std::move(r));
}

std::vector<RecordingErrorReporter::Report> RecordingErrorReporter::Reports() const {
    std::lock_guard lock(_mutex);
    // The copy is made under the lock, so the caller can walk it while other threads report.
    return _reports;
}

size_t RecordingErrorReporter::Count() const {
    std::lock_guard lock(_mutex);
    return _reports.size();
}

void RecordingErrorReporter::Clear() {
    std::lock_guard lock(_mutex);
    _reports.clear();
}

}  // namespace Platform
