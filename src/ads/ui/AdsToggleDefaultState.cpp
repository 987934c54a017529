/*
 * Connects a toggle with the settings object of the network chosen in the scene. Both public
 * actions first call Initialize, which finds the two ends once and keeps them. One action then
 * copies the toggle to the settings, the other copies the settings to the toggle.
 */
#include "ads/ui/AdsToggleDefaultState.h"

#include <stdexcept>

#include "ads/settings/AdSettings.h"
#include "engine/References.h"
#include "engine/ui/Toggle.h"

namespace AD::UI {

std::string AdsToggleDefaultState::AdSettingsProblem(Settings::AdSettings* adSettings) {
    return adSettings ? std::string()
                      : "adSettings names no AdSettings, whose choice it would show";
}

void AdsToggleDefaultState::Initialize() {
    if (_isInitialized) return;
    _toggle = &Object().RequireComponent<Engine::Toggle>("Toggle");
    // Must precede the switch, which dereferences adSettings.
    if (const std::string problem = AdSettingsProblem(adSettings); !problem.empty())
        throw std::logic_error("AdsToggleDefaultState on '" + Object().Path() + "': " + problem);
    switch (mediator) {
        case AdsMediator::Admob:
            _adMediator = &adSettings->AdmobSettings();
            break;
        case AdsMediator::UnityAds:
            _adMediator = &adSettings->UnityAdsSettings();
            break;
        default:
            throw std::invalid_argument("Неизвестный медиатор рекламы");
    }
    // Set last, so an attempt that throws is repeated in full at the next call.
    _isInitialized = true;
}

void AdsToggleDefaultState::ApplyToggleStateToAds() {
    Initialize();
    _adMediator->SetIsPersonalizeAds(_toggle->IsOn());
}

void AdsToggleDefaultState::ShowStoredChoice() {
    Initialize();
    // No notification, so showing an unanswered choice as off cannot be stored as an answer by a
    // listener.
    _toggle->SetIsOnWithoutNotify(_adMediator->IsPersonalizeAds());
}

void AdsToggleDefaultState::ListReferences(Engine::References& refs) {
    refs(adSettings).Runtime(_toggle, _adMediator);
}

}  // namespace AD::UI
