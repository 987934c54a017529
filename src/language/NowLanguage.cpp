/*
 * Keeps the current language in step with the settings store and tells listeners when it changes.
 * The instance is built from the scene's settings and device services. Both the first choice and
 * later changes go through SetLanguage.
 */
#include "language/NowLanguage.h"

#include <algorithm>
#include <memory>

#include "engine/Scene.h"
#include "language/records/OfferedLanguages.h"
#include "platform/Services.h"

namespace Language {

NowLanguage& NowLanguage::Instance() {
    return Engine::SceneSingletons::Current("NowLanguage")
        .Get<NowLanguage>([](Engine::Scene& scene) {
            Platform::Services& services = scene.Services();
            return std::unique_ptr<NowLanguage>(
                new NowLanguage(services.settings, services.device));
        });
}

const std::vector<LanguageId>& NowLanguage::OfferedLanguages() {
    return Language::OfferedLanguages();
}

NowLanguage::NowLanguage(Platform::ISettingsStore& store, const Platform::IDevice& device)
    : _store(store), _possibleLanguages(OfferedLanguages()) {
    LanguageId chosen;
    if (_store.HasKey(LANGKEY)) {
        chosen = static_cast<LanguageId>(_store.GetInt(LANGKEY));
    } else {
        chosen = static_cast<LanguageId>(device.SystemLanguage());
    }
    // A stored or device number outside the offered list ends as English: a stored 99 fails
    // IsPossible, so 10 is used.
    SetLanguage(IsPossible(chosen) ? chosen : LanguageId::English);
}

bool NowLanguage::IsPossible(LanguageId id) const {
    return std::find(_possibleLanguages.begin(), _possibleLanguages.end(), id) !=
           _possibleLanguages.end();
}

void NowLanguage::SetLanguage(LanguageId value) {
    if (value == _language) return;
    _language = value;
    // Member and store are updated before the event, so a listener that reads either sees the new
    // language.
    _store.SetInt(LANGKEY, static_cast<int>(value));
    OnLanguageChange.Raise(value);
}

}  // namespace Language
