#pragma once
// The JSON reader that fills a record's text fields by name.
//
// Contract:
// - The text must be one JSON object. Each wanted name that is a member of it and holds a string
//   is returned with that string in `fields`. A wanted member that holds anything else (a number,
//   null, a boolean, an object, an array) is named in `notStrings` instead, in document order, and
//   is absent from `fields`, so that the caller can keep its own value for it. Wanted names that
//   are not members are absent from both (the caller leaves those fields empty); members that are
//   not wanted are ignored, whatever they hold.
// - Anything else is a JsonReadError and nothing is returned: text that is not JSON, JSON that is
//   not an object, text longer than the reader's size limit, or values nested deeper than its
//   depth limit.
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
    struct Record {
        Fields fields;
        std::vector<std::string> notStrings;
    };

    virtual ~IJsonRecordReader() = default;
    virtual Record ReadStringFields(std::string_view json,
                                    const std::vector<std::string>& names) const = 0;
};

}  // namespace Platform
