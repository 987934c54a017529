#pragma once
// Binds a toggle of the consent page to one network's settings: ApplyToggleStateToAds writes the
// toggle's on-state as that network's personalisation choice, which stores it and so answers that
// network's consent question. It never sets the toggle.
//
// An invalid mediator value raises std::invalid_argument("Неизвестный медиатор рекламы") on
// creation and at every ApplyToggleStateToAds, and nothing is written. AdSettings must be
// created before this component.
#include "ads/AdsResult.h"
#include "engine/Component.h"

namespace Engine {
class Toggle;
}

namespace AD::Settings {
class AdSettings;
class BaseAdSettingsMediator;
}

namespace AD::UI {

class AdsToggleDefaultState : public Engine::ComponentOf<AdsToggleDefaultState> {
public:
    // Scene data.
    AdsMediator mediator = AdsMediator::Admob;
    Settings::AdSettings* adSettings = nullptr;

    AdsToggleDefaultState() = default;
    // A copy takes the scene data and initialises itself on its own creation.
    AdsToggleDefaultState(const AdsToggleDefaultState& other)
        : ComponentOf(other), mediator(other.mediator), adSettings(other.adSettings) {}

    void ApplyToggleStateToAds();

    void RemapReferences(const Engine::CloneMap& map) override;

protected:
    void OnCreate() override { Initialize(); }

private:
    void Initialize();

    Engine::Toggle* _toggle = nullptr;
    Settings::BaseAdSettingsMediator* _adMediator = nullptr;
    bool _isInitialized = false;
};

}  // namespace AD::UI
