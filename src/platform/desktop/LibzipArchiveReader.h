#pragma once
// The desktop archive reader: libzip, opened read-only with its consistency checks (the central
// directory must agree with the entries' local headers, so a truncated or spliced file is
// refused). See platform/IArchiveReader.h for the contract.
#include "platform/IArchiveReader.h"

namespace Platform {

class LibzipArchiveReader : public IArchiveReader {
public:
    std::vector<std::string> EntryNames(const std::string& path) const override;
    std::string ReadEntry(const std::string& path, const std::string& name,
                          std::size_t maxBytes) const override;
};

}  // namespace Platform
