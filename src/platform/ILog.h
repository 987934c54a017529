#pragma once
// The platform log: information and error lines. Thread-safe.
#include <string_view>

namespace Platform {

// The two kinds of line; implementations that keep or forward lines tag them with it.
enum class LogLevel { Info, Error };

class ILog {
public:
    virtual ~ILog() = default;
    virtual void Info(std::string_view line) = 0;
    virtual void Error(std::string_view line) = 0;
};

}  // namespace Platform
