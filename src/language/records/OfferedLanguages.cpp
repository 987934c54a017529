/*
 * Builds the offered list once, on the first call, and hands out that same vector afterwards.
 */
#include "language/records/OfferedLanguages.h"

namespace Language {

const std::vector<LanguageId>& OfferedLanguages() {
    static const std::vector<LanguageId> offered{LanguageId::English, LanguageId::Portuguese,
                                                 LanguageId::Indonesian};
    return offered;
}

}  // namespace Language
