#pragma once
// The desktop archive reader: libzip, opened read-only. The names come from the central directory
// and an entry's data from its local header, checked against its CRC, so a truncated download
// (its directory gone) or a damaged entry is refused. libzip's stricter check that every local
// header repeat the directory is not asked for: Info-ZIP's zip writes archives that fail it when
// it streams (sizes in data descriptors) or adds ZIP64 records, and unzip, Java's and Python's
// readers take those. See platform/IArchiveReader.h for the contract.
#include "platform/IArchiveReader.h"

namespace Platform {

class LibzipArchiveReader : public IArchiveReader {
public:
    std::vector<std::string> EntryNames(const std::string& path) const override;
    std::string ReadEntry(const std::string& path, const std::string& name,
                          std::size_t maxBytes) const override;
};

}  // namespace Platform
