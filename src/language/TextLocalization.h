#pragma once
// Shows, in its object's text label, the text of the current language (or English when the table
// has none for it) and follows every change of the current language from its start on. Its object
// also carries a TextAutoSize, which refits the label's height after each text change.
//
// Handing a component new texts: assign the list to OnAwakeLocalizedTexts, then call
// SetLocalizedTexts with it. The start step applies OnAwakeLocalizedTexts, so a component that has
// not started yet shows the caller's texts again at its start instead of its scene texts.
//
// Failures end the operation and reach the caller (for the start step, the error log):
// - a list naming a language twice: std::invalid_argument; the new table keeps the entries before
//   the duplicate and the label is not changed (at start the handler is then not added);
// - neither the language nor English in the table: std::out_of_range; the label keeps its text;
// - SetActualLocalizedText before any table exists: std::logic_error.
#include <optional>
#include <string>
#include <vector>

#include "engine/Component.h"
#include "engine/LifeToken.h"
#include "language/LocalizedTable.h"
#include "language/records/LanguageId.h"
#include "language/records/LocalizedString.h"

namespace Engine {
class Text;
}

namespace Language {

class TextAutoSize;

class TextLocalization : public Engine::ComponentOf<TextLocalization> {
public:
    // The largest 32-bit signed integer: no limit on the height.
    static constexpr int NoHeightLimit = 2147483647;

    // Scene data, reassigned by callers that hand the component new texts.
    std::vector<LocalizedString> OnAwakeLocalizedTexts;

    // Replaces the table by one built from the list and shows the current language's text.
    void SetLocalizedTexts(const std::vector<LocalizedString>& localizedTexts);
    // Shows the table's text for the language, or for English, and refits the height.
    void SetActualLocalizedText(LanguageId language);

    void ListReferences(Engine::References& refs) override;

protected:
    void OnCreate() override;
    void OnStart() override;

private:
    void Initialize();

    TextAutoSize* _textAutoSize = nullptr;
    Engine::Text* _textMesh = nullptr;
    std::optional<LocalizedTable<std::string>> _localizedTexts;
    bool _isInitialized = false;
    Engine::LifeToken _life;
};

}  // namespace Language
