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

// "English", "Portuguese", ...; "Unknown" for a value without a name.
inline const char* ToString(LanguageId id) {
    switch (id) {
        case LanguageId::English:
            return "English";
        case LanguageId::French:
            return "French";
        case LanguageId::German:
            return "German";
        case LanguageId::Indonesian:
            return "Indonesian";
        case LanguageId::Polish:
            return "Polish";
        case LanguageId::Portuguese:
            return "Portuguese";
        case LanguageId::Russian:
            return "Russian";
        case LanguageId::Spanish:
            return "Spanish";
    }
    return "Unknown";
}

}  // namespace Language
