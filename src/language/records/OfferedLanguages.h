#pragma once
// The languages the app offers, in the language dropdown's order. Every localized text of a scene
// has an item for each (the scene loader checks it), and NowLanguage chooses among them.
#include <vector>

#include "language/records/LanguageId.h"

namespace Language {

const std::vector<LanguageId>& OfferedLanguages();

}  // namespace Language
