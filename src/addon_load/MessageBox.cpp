/*
 * Keeps one text per language and chooses among them only when asked: each call of CurrentText
 * reads the current language anew, so a language change shows in the next notice. Show passes the
 * chosen text to NativeMessageBoxShowerWrapper and adds nothing of its own.
 */
#include "addon_load/MessageBox.h"

#include <stdexcept>
#include <string>

#include "addon_load/NativeMessageBoxShowerWrapper.h"
#include "language/NowLanguage.h"

namespace UI {

MessageBox::MessageBox(const std::vector<Language::LocalizedString>& localizedStrings) {
    // The scene loader refuses such a list first, by the same rule.
    if (const auto repeated = Language::RepeatedLanguage(localizedStrings)) {
        throw std::invalid_argument(
            std::string("An item with the same key has already been added. Key: ") +
            Language::ToString(*repeated));
    }
    _localizedTexts.reserve(localizedStrings.size());
    // emplace keeps the first text of a language and drops a later one without a word, so the
    // repeat check has to run before this loop.
    for (const auto& entry : localizedStrings) _localizedTexts.emplace(entry.Language, entry.Item);
}

const std::string& MessageBox::CurrentText() const {
    const auto language = Language::NowLanguage::Instance().Language();
    if (auto it = _localizedTexts.find(language); it != _localizedTexts.end()) return it->second;
    // With texts for French and English alone, a current language of German gets the English one.
    auto english = _localizedTexts.find(Language::LanguageId::English);
    if (english == _localizedTexts.end()) {
        throw std::out_of_range(std::string("The given key '") +
                                Language::ToString(Language::LanguageId::English) +
                                "' was not present in the dictionary.");
    }
    return english->second;
}

void MessageBox::Show() const { NativeMessageBoxShowerWrapper::Show(CurrentText()); }

}  // namespace UI
