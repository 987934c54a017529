#pragma once
// A log that keeps every line with its level in memory, for whoever reads them back (the layout
// check, tests). Thread-safe.
#include <mutex>
#include <string>
#include <vector>

#include "platform/ILog.h"

namespace Platform {

class RecordingLog : public ILog {
public:
    struct Entry {
        LogLevel level;
        std::string text;
        bool operator==(const Entry&) const = default;
    };

    void Info(std::string_view line) override;
    void Error(std::string_view line) override;

    std::vector<Entry> Entries() const;
    // The texts of all lines, in order; of the information lines; of the error lines.
    std::vector<std::string> Lines() const;
    std::vector<std::string> Infos() const;
    std::vector<std::string> Errors() const;
    // Whether any line holds the text.
    bool Contains(std::string_view text) const;
    void Clear();

private:
    std::vector<std::string> Texts(const LogLevel* only) const;

    mutable std::mutex _mutex;
    std::vector<Entry> _entries;
};

}  // namespace Platform
