#pragma once
// The analytics service's error reporter. Thread-safe.
#include <exception>
#include <string_view>

namespace Platform {

class IErrorReporter {
public:
    virtual ~IErrorReporter() = default;
    // An exception, with a condition text that accompanies it (the caller passes its stack-trace
    // text, or what it has in place of one).
    virtual void ReportException(const std::exception& e, std::string_view conditionText) = 0;
    // An error that is no exception: a condition text and a stack-trace text.
    virtual void ReportError(std::string_view conditionText, std::string_view stackTraceText) = 0;
};

}  // namespace Platform
