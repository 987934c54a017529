#pragma once
// The JSON record reader of the desktop, on nlohmann-json's event (SAX) parser: no document tree
// is built, so a large or deeply nested text costs only its scan, and the limits below end it
// early. See platform/IJsonRecordReader.h for the contract.
#include <cstddef>

#include "platform/IJsonRecordReader.h"

namespace Platform {

struct JsonRecordReaderLimits {
    // Longer texts are refused before parsing. A keys document is a few hundred bytes.
    std::size_t maxBytes = 1 << 20;
    // Objects and arrays nested deeper than this are refused (the record itself is depth 1).
    std::size_t maxDepth = 64;
};

class JsonRecordReader : public IJsonRecordReader {
public:
    explicit JsonRecordReader(JsonRecordReaderLimits limits = {}) : _limits(limits) {}
    Record ReadStringFields(std::string_view json,
                            const std::vector<std::string>& names) const override;

private:
    JsonRecordReaderLimits _limits;
};

}  // namespace Platform
