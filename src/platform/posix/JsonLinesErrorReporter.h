#pragma once
// The desktop's error reporter: one JSON object per line appended to
// <data directory>/error-reports.jsonl:
//   {"time":"2024-05-01T12:00:00.123Z","type":"Platform::IoError","message":"...",
//    "condition":"...","stackTrace":"..."}
// "type" is the exception's type name for ReportException and "Error" for ReportError;
// "message" is what() for an exception and the condition text for ReportError; "stackTrace" is
// empty for an exception (its trace arrives as the condition text). Invalid UTF-8 in any text is
// replaced by U+FFFD rather than dropping the report.
//
// Thread-safe; each report is one append, so lines never interleave. Reporting never throws: a
// report that cannot be written is noted on stderr and dropped.
#include <mutex>
#include <string>

#include "platform/IErrorReporter.h"

namespace Platform {

class JsonLinesErrorReporter : public IErrorReporter {
public:
    // Creates the directory if needed; throws IoError / UnauthorizedAccessError when the report
    // file cannot be opened.
    explicit JsonLinesErrorReporter(const std::string& dataDirectory);
    ~JsonLinesErrorReporter() override;
    JsonLinesErrorReporter(const JsonLinesErrorReporter&) = delete;
    JsonLinesErrorReporter& operator=(const JsonLinesErrorReporter&) = delete;

    void ReportException(const std::exception& e, std::string_view conditionText) override;
    void ReportError(std::string_view conditionText, std::string_view stackTraceText) override;

    const std::string& FilePath() const { return _path; }

private:
    void Append(std::string_view type, std::string_view message, std::string_view condition,
                std::string_view stackTrace);

    std::string _path;
    int _fd = -1;
    std::mutex _mutex;
};

}  // namespace Platform
