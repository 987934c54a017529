#pragma once
// Where a download's body waits until it is complete, and what a later request needs to go on
// with it after a break.
//
// A request writes "<name>.XXXXXX.part" beside its destination (mode 0600, XXXXXX random, so two
// requests never share one). When the server offers ranges (Accept-Ranges: bytes and a
// validator) it also writes "<name>.XXXXXX.resume" beside it: the source URL, the validator (a
// strong ETag, else Last-Modified) and the full length. <name> is the destination's file name,
// cut to 241 bytes so that both names fit in a file name.
//
// A partial file is usable by a resume while its record is there and reads back, and the partial
// file was written less than kMaxAge ago. Everything else of that shape is a leftover:
// RemoveStale deletes it, and nothing else (a ".part" name is taken as ours only with mode 0600,
// which every partial file has and no finished add-on does; a ".resume" name only when the file
// starts with the record's own first line).
#include <chrono>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace Platform::PartialFiles {

inline constexpr std::chrono::hours kMaxAge{24 * 7};

struct ResumeRecord {
    std::string url;
    std::string validator;  // the header's value as the server sent it
    bool isETag = true;     // false: validator is a Last-Modified date
    std::uint64_t length = 0;
};

// "<dir>/<name>.XXXXXX.part", for mkostemps with a suffix of 5.
std::string PartTemplate(const std::string& destination);
// The record beside a partial file.
std::string RecordPathOf(const std::string& partPath);

// Written without sync: a record lost with the machine only costs a fresh start. False when it
// could not be written (the download then cannot resume, and goes on).
bool WriteRecord(const std::string& recordPath, const ResumeRecord& record);
std::optional<ResumeRecord> ReadRecord(const std::string& recordPath);

// The partial files of this destination other than ownPart, newest first.
std::vector<std::string> PartsOf(const std::string& destination, const std::string& ownPart);
// Whether the partial file may still be resumed (young enough); false when it is gone.
bool YoungEnough(const std::string& partPath);
// Deletes the partial file and its record, if there.
void Remove(const std::string& partPath);

// Removes from directory every partial file and record that no resume can use.
void RemoveStale(const std::string& directory);

}  // namespace Platform::PartialFiles
