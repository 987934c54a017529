#pragma once
// The app's one record of the language the user interface speaks: the offered languages, the
// current one (kept in the settings store under "Language") and the event raised after each change.
//
// The instance is made on first use of Instance(), from the stored choice or else the device
// language, both read through the current scene's platform services, and lives as long as that
// scene (Engine::SceneSingletons): the app has one scene, and each test's scene starts afresh.
// Main thread only.
#include <string>
#include <vector>

#include "engine/Event.h"
#include "language/records/LanguageId.h"

namespace Platform {
class ISettingsStore;
class IDevice;
}  // namespace Platform

namespace Language {

class NowLanguage {
public:
    static constexpr const char* LANGKEY = "Language";

    // The current scene's instance; made on the first call. Fails when no scene is alive or the
    // scene has no platform services.
    static NowLanguage& Instance();

    // The languages the app offers, in the dropdown's order: every localized text of a scene has
    // an item for each (the scene loader checks it).
    static const std::vector<LanguageId>& OfferedLanguages();
    const std::vector<LanguageId>& PossibleLanguages() const { return _possibleLanguages; }
    LanguageId Language() const { return _language; }
    // A new value is made current, stored under "Language", then announced; the same value does
    // nothing.
    void SetLanguage(LanguageId value);

    Engine::Event<LanguageId> OnLanguageChange;

    NowLanguage(const NowLanguage&) = delete;
    NowLanguage& operator=(const NowLanguage&) = delete;

private:
    NowLanguage(Platform::ISettingsStore& store, const Platform::IDevice& device);
    bool IsPossible(LanguageId id) const;

    Platform::ISettingsStore& _store;
    std::vector<LanguageId> _possibleLanguages;
    LanguageId _language = static_cast<LanguageId>(0);
};

}  // namespace Language
