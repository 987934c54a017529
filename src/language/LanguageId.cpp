/*
 * Maps a language value to its English name.
 */
#include "language/LanguageId.h"

namespace Language {

const char* ToString(LanguageId id) {
    switch (id) {
        case LanguageId::English: return "English";
        case LanguageId::French: return "French";
        case LanguageId::German: return "German";
        case LanguageId::Indonesian: return "Indonesian";
        case LanguageId::Polish: return "Polish";
        case LanguageId::Portuguese: return "Portuguese";
        case LanguageId::Russian: return "Russian";
        case LanguageId::Spanish: return "Spanish";
    }
    // Reached when an integer cast to LanguageId matches no enumerator, for example 0; the fixed
    // underlying type makes such a value legal.
    return "Unknown";
}

}  // namespace Language
