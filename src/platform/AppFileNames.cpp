/*
 * Sorts a file name into one of the app's own kinds or none, ignoring ASCII case. WhatItIs tries
 * the fixed names first and the two partial-download shapes last; IsAppFile only asks whether its
 * answer is non-empty, so both always agree.
 */
#include "platform/AppFileNames.h"

#include "base/AsciiText.h"

namespace Platform {

namespace {

bool IsAsciiAlnum(char c) {
    return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
}

bool StartsWith(std::string_view text, std::string_view start) {
    return text.size() >= start.size() && Base::EqualsNoCase(text.substr(0, start.size()), start);
}

bool EndsWith(std::string_view text, std::string_view end) {
    // The size test must come first: for a shorter text the subtraction would wrap and substr
    // would throw.
    return text.size() >= end.size() &&
           Base::EqualsNoCase(text.substr(text.size() - end.size()), end);
}

// "<anything>.XXXXXX<suffix>", the shape of a partial download or its record.
bool HasPartialShape(std::string_view name, std::string_view suffix) {
    // For ".part" this is 1 + 6 + 5 = 12, so "a.zip.Ab12Cd.part" (17 characters) needs its dot at
    // index 5. Nothing need precede that dot.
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

// "settings.db-wal" counts as a store file, but a bare "settings.db-" does not, because something
// must follow the hyphen.
std::string_view AppFileNames::WhatItIs(std::string_view fileName) {
    if (Base::EqualsNoCase(fileName, Settings)) return "the settings store";
    // SQLite names its journal, write-ahead log and shared-memory files after the store.
    if (StartsWith(fileName, Settings) && fileName.size() > Settings.size() + 1 &&
        fileName[Settings.size()] == '-')
        return "a file of the settings store";
    if (Base::EqualsNoCase(fileName, Log)) return "the log";
    if (Base::EqualsNoCase(fileName, ErrorReports)) return "the error reports";
    if (Base::EqualsNoCase(fileName, DeviceFolder)) return "the desktop's device folder";
    if (HasPartialShape(fileName, PartSuffix)) return "a partial download";
    if (HasPartialShape(fileName, ResumeSuffix)) return "the resume record of a partial download";
    return {};
}

bool AppFileNames::IsAppFile(std::string_view fileName) { return !WhatItIs(fileName).empty(); }

}  // namespace Platform
