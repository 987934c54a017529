#pragma once
// The file one download's body goes to: a partial file beside the destination (PartialFiles.h for
// its names and its resume record) that takes the destination's place only once it is complete,
// synced and checked. What the answer means (a part, the whole file, a refusal) is the transfer's
// to decide (CurlHttpRequest); this holds the bytes and their record.
//
// - Creation makes this download's own partial file, or throws (UnauthorizedAccessError for
//   EACCES/EPERM/EROFS, IoError for any other errno; IoError also when the destination is a
//   directory or its directory is missing), and takes over the newest usable partial file of the
//   same destination and source that an earlier download left (the others go). The taken-over
//   bytes keep a record at every instant: the record is carried to this file's name before the
//   bytes are.
// - A failure of the disk while taking over, starting over or appending is kept (Failed,
//   WriteFailure) and fails every later write; nothing here throws after creation.
// - Resumable: whether a break keeps the bytes and their record for a later download. True for
//   bytes taken over until the answer says otherwise; a body from byte 0 is resumable when it is
//   begun with a record that could be written.
// - The end: Discard after a failure (a resumable break keeps the file; all else removes it), or
//   Seal (hash, fsync, mode, close), Verify and Commit (rename onto the destination, the record
//   removed, the directory synced) after a whole body. Seal and Commit remove the partial file
//   when they fail.
//
// Threads: made on the caller's thread before the transfer starts, then the transfer thread's
// alone, except PartPath (it never changes), which an abort on the caller's thread removes. The
// hash (HashFollower.h) runs on a thread of its own just behind the writes.
#include <cstdint>
#include <exception>
#include <memory>
#include <optional>
#include <string>

#include "platform/IHttpRequest.h"
#include "platform/posix/PartialFiles.h"

namespace Platform {

class HashFollower;
class ILog;

class DownloadFile {
public:
    // url: the source, as the records of earlier downloads name it. A partial file dropped for a
    // record that does not read is told to log (none: untold).
    DownloadFile(std::string destination, std::string url, ILog* log);
    ~DownloadFile();
    DownloadFile(const DownloadFile&) = delete;
    DownloadFile& operator=(const DownloadFile&) = delete;

    const std::string& Destination() const { return _destination; }
    const std::string& PartPath() const { return _partPath; }

    // What was taken over from an earlier download: its bytes (0: nothing), its validator ("E" or
    // "L" for an ETag or a date, then the header's value) and the full length its record gives.
    std::uint64_t Kept() const { return _kept; }
    const std::string& KeptValidator() const { return _keptValidator; }
    std::uint64_t RecordedLength() const { return _recordedLength; }

    // Bytes in the file.
    std::uint64_t Written() const { return _written; }
    bool Resumable() const { return _resumable; }
    // The answer is not the rest of the bytes kept: a break must not keep them.
    void GiveUpResume() { _resumable = false; }
    // The disk refused a take-over, a start over or a write.
    bool Failed() const { return _errno != 0; }
    // That refusal as the error the request's state throws; null when there was none.
    std::exception_ptr WriteFailure() const;

    // Hashes the bytes as they are written, from the kept ones on (for a SHA-256 to check).
    void HashAsWritten();
    // A body from byte 0 begins: with a record a break can be taken up where it was (resumable
    // when the record could be written); without one, no record stays.
    void BeginBody(const std::optional<PartialFiles::ResumeRecord>& record);
    // Empties the file for a body from byte 0 (the kept bytes are of no use); false when the disk
    // refused.
    bool StartOver();
    // Appends the bytes; false when the disk refused.
    bool Append(const char* data, std::size_t size);

    // Closes the file without ending it (a download aborted before its transfer started).
    void Close();
    // After a failure: a resumable break (broken) with bytes keeps the file and its record; every
    // other end removes them.
    void Discard(bool broken);
    // After a whole body: the digest taken, the file synced, given the mode new files get, closed.
    std::exception_ptr Seal();
    // Why the sealed file is not the one asked for (its size, its SHA-256, its content); "" when it
    // is. The content check sees contentType, the server's Content-Type.
    std::string Verify(const DownloadCheck& check, const std::string& contentType) const;
    // Moves the checked file onto the destination, durably.
    std::exception_ptr Commit();
    // Removes the partial file and its record, if there.
    void Remove() const;

private:
    void Adopt(ILog* log);

    const std::string _destination;
    const std::string _url;
    std::string _partPath;
    std::string _recordPath;
    int _fd = -1;
    int _errno = 0;
    std::uint64_t _kept = 0;
    std::string _keptValidator;
    std::uint64_t _recordedLength = 0;
    // Bytes in the file, and where the writeback not yet started begins.
    std::uint64_t _written = 0;
    std::uint64_t _writebackFrom = 0;
    bool _resumable = false;
    std::unique_ptr<HashFollower> _hash;  // only when a SHA-256 is to be checked
    std::string _digest;
};

}  // namespace Platform
