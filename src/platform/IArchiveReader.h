#pragma once
// Reads zip archives where they lie, without unpacking them to disk.
//
// Contract:
// - EntryNames lists the entries of the archive's central directory, in its order ("a/",
// "a/b.txt").
//   It reads the directory only, never the entries' data, so it costs the same for any file size.
// - ReadEntry reads one entry whole into memory, checking its CRC; an entry longer than maxBytes
//   is refused unread.
// - Both throw ArchiveError with a short reason ("not a zip archive", "the archive is truncated",
//   "cannot read manifest.json: CRC error") when the file is not a readable archive.
// - Thread-safe: each call opens the file on its own, so any thread may call at any time.
#include <cstddef>
#include <stdexcept>
#include <string>
#include <vector>

namespace Platform {

class ArchiveError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

class IArchiveReader {
public:
    virtual ~IArchiveReader() = default;
    virtual std::vector<std::string> EntryNames(const std::string& path) const = 0;
    virtual std::string ReadEntry(const std::string& path, const std::string& name,
                                  std::size_t maxBytes) const = 0;
};

}  // namespace Platform
