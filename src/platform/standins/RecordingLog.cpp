/*
 * Appends each line with its level to one list under a mutex; readers get copies, so later lines
 * do not change what they hold.
 */
#include "platform/standins/RecordingLog.h"

namespace Platform {

void RecordingLog::Info(std::string_view line) {
    std::lock_guard lock(_mutex);
    _entries.push_back({LogLevel::Info, std::string(line)});
}

void RecordingLog::Error(std::string_view line) {
    std::lock_guard lock(_mutex);
    _entries.push_back({LogLevel::Error, std::string(line)});
}

std::vector<RecordingLog::Entry> RecordingLog::Entries() const {
    std::lock_guard lock(_mutex);
    return _entries;
}

// A null level takes every entry. This method does the locking for Lines, Infos and Errors, which
// must not lock as well, since the mutex is not recursive.
std::vector<std::string> RecordingLog::Texts(const LogLevel* only) const {
    std::lock_guard lock(_mutex);
    std::vector<std::string> out;
    for (const auto& e : _entries)
        if (!only || e.level == *only) out.push_back(e.text);
    return out;
}

std::vector<std::string> RecordingLog::Lines() const { return Texts(nullptr); }

std::vector<std::string> RecordingLog::Infos() const {
    const LogLevel level = LogLevel::Info;
    return Texts(&level);
}

std::vector<std::string> RecordingLog::Errors() const {
    const LogLevel level = LogLevel::Error;
    return Texts(&level);
}

// Case-sensitive search in both levels; an empty text matches as soon as there is one entry.
bool RecordingLog::Contains(std::string_view text) const {
    std::lock_guard lock(_mutex);
    for (const auto& e : _entries)
        if (e.text.find(text) != std::string::npos) return true;
    return false;
}

void RecordingLog::Clear() {
    std::lock_guard lock(_mutex);
    _entries.clear();
}

}  // namespace Platform
