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
// starts with the record's own first line, or is a 0600 file holding no more than the start of
// that line, as a kill in the middle of writing one leaves it).
//
// A record that does not read (not a record, a field missing, a length that is no number of bytes
// or does not fit in 64 bits, longer than a record can be) never stops anything: its partial file
// is dropped with one information line in the log, naming the file and why, and the download
// starts over. No function here throws for what a file holds.
//
// At no instant is a partial file that a resume can use on disk without its record: a record is
// written before the first byte of its partial file, and carried to a new name before the bytes
// are (CarryRecord, then the rename).
#include <chrono>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace Platform {
class ILog;
}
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

// Written without sync (a record lost with the machine only costs a fresh start), mode 0600.
// False when it could not be written (the download then cannot resume, and goes on).
bool WriteRecord(const std::string& recordPath, const ResumeRecord& record);
// The record, or nothing when there is none or it does not read; then *problem says why it does
// not (left empty when there is no record file at all).
std::optional<ResumeRecord> ReadRecord(const std::string& recordPath,
                                       std::string* problem = nullptr);
// Gives toPart the record of fromPart (a hard link, else a copy of record), before fromPart is
// renamed to toPart. False when toPart has no record.
bool CarryRecord(const std::string& fromPart, const std::string& toPart,
                 const ResumeRecord& record);
// The log line for a partial file dropped because its record does not read (none without log).
void LogDropped(ILog* log, const std::string& partPath, const std::string& problem);

// The partial files of this destination other than ownPart, newest first.
std::vector<std::string> PartsOf(const std::string& destination, const std::string& ownPart);
// Whether the partial file may still be resumed (young enough); false when it is gone.
bool YoungEnough(const std::string& partPath);
// Deletes the partial file and its record, if there.
void Remove(const std::string& partPath);

// Removes from directory every partial file and record that no resume can use; tells log of each
// partial file dropped for a record that does not read.
void RemoveStale(const std::string& directory, ILog* log = nullptr);

}  // namespace Platform::PartialFiles
