#pragma once
// The platform log: information and error lines. Thread-safe.
#include <string_view>

namespace Platform {

class ILog {
public:
    virtual ~ILog() = default;
    virtual void Info(std::string_view line) = 0;
    virtual void Error(std::string_view line) = 0;
};

}  // namespace Platform
