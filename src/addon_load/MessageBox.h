#pragma once
// A localized native notice of the add-on loader: a text per language, shown through the native
// message-box plugin in the current language, or in English when the current one has no text.
// Not the in-app message box page (UI::UIStates::MessageBoxScripts::MessageBox).
#include <unordered_map>
#include <vector>

#include "language/records/LocalizedString.h"

namespace UI {

class MessageBox {
public:
    // Fails with std::invalid_argument when the list holds two texts for one language.
    explicit MessageBox(const std::vector<Language::LocalizedString>& localizedStrings);
    // Fails with std::out_of_range (and shows nothing) when neither the current language nor
    // English has a text.
    void Show() const;
    // The text Show would pass on now.
    const std::string& CurrentText() const;

private:
    std::unordered_map<Language::LanguageId, std::string> _localizedTexts;
};

}  // namespace UI
