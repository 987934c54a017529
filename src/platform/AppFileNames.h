#pragma once
// The names of the files the app keeps in its persistent data directory, where the add-on is
// stored too. The platform opens its files under these names, and the add-on loader refuses an
// add-on whose stored name would land on one of them.
//
// Contract:
// - IsAppFile(fileName): fileName (one file name, no folder) is a file the app keeps there, or has
//   the shape of one: the settings store and every file SQLite keeps beside it (the store's name
//   followed by "-": "settings.db-wal", "settings.db-shm", "settings.db-journal"), the log, the
//   error reports, a download's partial file "<name>.XXXXXX.part" and its resume record
//   "<name>.XXXXXX.resume" (XXXXXX six letters or digits), and the desktop's device folder.
// - Letters are compared without regard to case: the phone's shared storage, where the data
//   directory lies, takes "Settings.DB" for "settings.db". Bytes outside ASCII compare as they are.
#include <cstddef>
#include <string_view>

namespace Platform {

struct AppFileNames {
    static constexpr std::string_view Settings = "settings.db";
    static constexpr std::string_view Log = "app.log";
    static constexpr std::string_view ErrorReports = "error-reports.jsonl";
    // Where the desktop stands in for the phone's storage unless it is told another place.
    static constexpr std::string_view DeviceFolder = "device";
    // "<name>." and PartRandomLength letters or digits, then one of the two endings.
    static constexpr std::string_view PartSuffix = ".part";
    static constexpr std::string_view ResumeSuffix = ".resume";
    static constexpr std::size_t PartRandomLength = 6;

    static bool IsAppFile(std::string_view fileName);
    // What IsAppFile found, for messages ("the settings store"); "" when it is no app file.
    static std::string_view WhatItIs(std::string_view fileName);
};

}  // namespace Platform
