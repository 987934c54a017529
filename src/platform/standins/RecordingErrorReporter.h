#pragma once
// An error reporter that keeps the reports in memory, for whoever reads them back (the layout
// check, tests). Thread-safe.
#include <mutex>
#include <string>
#include <vector>

#include "platform/IErrorReporter.h"

namespace Platform {

class RecordingErrorReporter : public IErrorReporter {
public:
    struct Report {
        // True for ReportException, false for ReportError.
        bool isException;
        // The exception's type name (ExceptionTypeName), or "Error" for ReportError.
        std::string type;
        // The exception's what(); for ReportError the condition text.
        std::string message;
        std::string condition;
        std::string stackTrace;
    };

    void ReportException(const std::exception& e, std::string_view conditionText) override;
    void ReportError(std::string_view conditionText, std::string_view stackTraceText) override;

    std::vector<Report> Reports() const;
    size_t Count() const;
    void Clear();

private:
    mutable std::mutex _mutex;
    std::vector<Report> _reports;
};

}  // namespace Platform
