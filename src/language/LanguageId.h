#pragma once
// A language in the platform's numbering. The values are stored in the settings store and read
// back on the next run, so they never change.
#include <cstdint>

namespace Language {

enum class LanguageId : std::int32_t {
    English = 10,
    French = 14,
    German = 15,
    Indonesian = 20,
    Polish = 27,
    Portuguese = 28,
    Russian = 30,
    Spanish = 34,
};

// "English", "Portuguese", ...; the number for a value without a name.
const char* ToString(LanguageId id);

}  // namespace Language
