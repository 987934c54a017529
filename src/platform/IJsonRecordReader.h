#pragma once
// The JSON reader that fills a record's text fields by name.
//
// Contract:
// - The text must be one JSON object. Each wanted name that is a member of it must hold a string;
//   that string is returned under the name. Wanted names that are not members are absent from the
//   result (the caller leaves those fields empty); members that are not wanted are ignored,
//   whatever they hold.
// - Anything else is a JsonReadError and nothing is returned: text that is not JSON, JSON that is
//   not an object, a wanted member that is not a string (null included), text longer than the
//   reader's size limit, or values nested deeper than its depth limit. So a caller never sees a
//   partly read record.
// - Thread-safe; keeps no state between calls.
#include <map>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace Platform {

class JsonReadError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

class IJsonRecordReader {
public:
    using Fields = std::map<std::string, std::string, std::less<>>;

    virtual ~IJsonRecordReader() = default;
    virtual Fields ReadStringFields(std::string_view json, const std::vector<std::string>& names) const = 0;
};

}  // namespace Platform
