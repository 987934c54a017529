/*
 * Builds a table from a list of texts, looks up the current language in it and writes the result
 * to the label, then has the height refitted. Start and callers with new texts enter at
 * SetLocalizedTexts; a language change enters at SetActualLocalizedText and reuses the table.
 */
#include "language/TextLocalization.h"

#include <stdexcept>

#include "engine/References.h"
#include "engine/ui/Text.h"
#include "language/NowLanguage.h"
#include "language/TextAutoSize.h"

namespace Language {

void TextLocalization::OnCreate() { Initialize(); }

void TextLocalization::Initialize() {
    // Callers may hand over texts before the creation hook has run, so whichever comes first finds
    // the components.
    if (_isInitialized) return;
    _textMesh = &Object().RequireComponent<Engine::Text>("text label");
    _textAutoSize = &Object().RequireComponent<TextAutoSize>("TextAutoSize");
    _isInitialized = true;
}

void TextLocalization::ListReferences(Engine::References& refs) { refs(_textMesh, _textAutoSize); }

void TextLocalization::OnStart() {
    SetLocalizedTexts(OnAwakeLocalizedTexts);
    NowLanguage::Instance().OnLanguageChange.Add(
        _life.Guard([this](LanguageId language) { SetActualLocalizedText(language); }));
}

void TextLocalization::SetLocalizedTexts(const std::vector<LocalizedString>& localizedTexts) {
    // The old table goes first: a list that fails half-way leaves the entries before the failure.
    _localizedTexts.emplace();
    _localizedTexts->AddAll(localizedTexts);
    SetActualLocalizedText(NowLanguage::Instance().Language());
}

void TextLocalization::SetActualLocalizedText(LanguageId language) {
    Initialize();
    if (!_localizedTexts) {
        throw std::logic_error("TextLocalization on '" + Object().Path() + "' has no texts yet");
    }
    // The first offered language is English.
    const LanguageId fallback = NowLanguage::Instance().PossibleLanguages().front();
    // Lookup throws before the assignment takes place, which is why a failure leaves the old text.
    _textMesh->text = _localizedTexts->Lookup(language, fallback);
    _textAutoSize->SetSize(NoHeightLimit);
}

}  // namespace Language
