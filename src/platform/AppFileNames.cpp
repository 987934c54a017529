#include "platform/AppFileNames.h"

namespace Platform {

namespace {

char Lower(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; }

bool IsAsciiAlnum(char c) {
    return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
}

bool SameLetters(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i)
        if (Lower(a[i]) != Lower(b[i])) return false;
    return true;
}

bool StartsWith(std::string_view text, std::string_view start) {
    return text.size() >= start.size() && SameLetters(text.substr(0, start.size()), start);
}

bool EndsWith(std::string_view text, std::string_view end) {
    return text.size() >= end.size() && SameLetters(text.substr(text.size() - end.size()), end);
}

// "<anything>.XXXXXX<suffix>", the shape of a partial download or its record.
bool HasPartialShape(std::string_view name, std::string_view suffix) {
    const std::size_t ending = 1 + AppFileNames::PartRandomLength + suffix.size();
    if (name.size() < ending || !EndsWith(name, suffix)) return false;
    const std::string_view random =
        name.substr(name.size() - suffix.size() - AppFileNames::PartRandomLength,
                    AppFileNames::PartRandomLength);
    for (const char c : random)
        if (!IsAsciiAlnum(c)) return false;
    return name[name.size() - ending] == '.';
}

}  // namespace

std::string_view AppFileNames::WhatItIs(std::string_view fileName) {
    if (SameLetters(fileName, Settings)) return "the settings store";
    // SQLite names its journal, write-ahead log and shared-memory files after the store.
    if (StartsWith(fileName, Settings) && fileName.size() > Settings.size() + 1 &&
        fileName[Settings.size()] == '-')
        return "a file of the settings store";
    if (SameLetters(fileName, Log)) return "the log";
    if (SameLetters(fileName, ErrorReports)) return "the error reports";
    if (SameLetters(fileName, DeviceFolder)) return "the desktop's device folder";
    if (HasPartialShape(fileName, PartSuffix)) return "a partial download";
    if (HasPartialShape(fileName, ResumeSuffix)) return "the resume record of a partial download";
    return {};
}

bool AppFileNames::IsAppFile(std::string_view fileName) { return !WhatItIs(fileName).empty(); }

}  // namespace Platform
