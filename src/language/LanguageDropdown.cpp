/*
 * Fills a dropdown with the offered languages and ties its selection to the current language in
 * both directions. The index is the only link between the two: options are added in the order of
 * PossibleLanguages, and both handlers translate through that same list, so its order must not
 * change after creation.
 */
#include "language/LanguageDropdown.h"

#include <algorithm>
#include <stdexcept>

#include "engine/References.h"
#include "engine/ui/Dropdown.h"
#include "language/NowLanguage.h"

namespace Language {

void LanguageDropdown::OnCreate() {
    _dropdown = &Object().RequireComponent<Engine::Dropdown>("Dropdown");
    _dropdownItemsLocalization = {
        {LanguageId::English, "English"},      {LanguageId::Russian, "Русский"},
        {LanguageId::Portuguese, "Português"}, {LanguageId::Indonesian, "Bahasa Indonesia"},
        {LanguageId::French, "Français"},      {LanguageId::German, "Deutsch"},
        {LanguageId::Polish, "Polska"},        {LanguageId::Spanish, "Español"},
    };
    // The options are the languages and nothing else: an option left in the dropdown by the scene
    // would stand before them and show and pick a language other than the one it names.
    _dropdown->options.clear();
    for (LanguageId language : NowLanguage::Instance().PossibleLanguages()) {
        // An offered language without an entry in the name table makes at() throw, so a newly
        // offered language needs a name above.
        _dropdown->options.push_back({_dropdownItemsLocalization.at(language), nullptr});
    }
}

void LanguageDropdown::ListReferences(Engine::References& refs) { refs(_dropdown); }

void LanguageDropdown::OnStart() {
    NowLanguage& now = NowLanguage::Instance();
    // The selection is set before the dropdown's handler is added, so this first update does not
    // come back as a pick by the user.
    LanguageChange(now.Language());
    now.OnLanguageChange.Add(
        _life.Guard([this](LanguageId language) { LanguageChange(language); }));
    _dropdown->OnValueChanged.Add(_life.Guard([this](int index) { SetLanguage(index); }));
}

void LanguageDropdown::SetLanguage(int dropdownIndex) {
    NowLanguage& now = NowLanguage::Instance();
    const auto& languages = now.PossibleLanguages();
    // Checked while still signed: a negative index cast to size_t would become a huge position.
    if (dropdownIndex < 0 || dropdownIndex >= static_cast<int>(languages.size())) {
        throw std::out_of_range("dropdownIndex: " + std::to_string(dropdownIndex) +
                                " is not an offered language");
    }
    now.SetLanguage(languages[static_cast<std::size_t>(dropdownIndex)]);
}

// The position in the list is the option index: the third offered language selects option 2.
void LanguageDropdown::LanguageChange(LanguageId language) {
    const auto& languages = NowLanguage::Instance().PossibleLanguages();
    const auto it = std::find(languages.begin(), languages.end(), language);
    _dropdown->SetValue(static_cast<int>(it - languages.begin()));
}

}  // namespace Language
