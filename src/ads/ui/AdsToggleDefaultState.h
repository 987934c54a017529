#pragma once
// Binds a toggle of the consent page to one network's settings: ApplyToggleStateToAds writes the
// toggle's on-state as that network's personalisation choice, which stores it and so answers that
// network's consent question.
//
// The toggle shows the stored choice: on creation, and again at ShowStoredChoice (when the consent
// page is brought back so that the user can change or withdraw the choice). A choice never made
// shows as off, whatever the scene sets: personalised ads need the user to switch them on (a
// ticked box is no consent). Setting the toggle raises nothing and writes nothing.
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
}  // namespace AD::Settings

namespace AD::UI {

class AdsToggleDefaultState : public Engine::ComponentOf<AdsToggleDefaultState> {
public:
    // Scene data.
    AdsMediator mediator = AdsMediator::Admob;
    Settings::AdSettings* adSettings = nullptr;
    // What creation holds adSettings to (and the scene loader before it): "" when it is fine.
    static std::string AdSettingsProblem(Settings::AdSettings* adSettings);

    AdsToggleDefaultState() = default;
    // A copy takes the scene data and initialises itself on its own creation.
    AdsToggleDefaultState(const AdsToggleDefaultState& other)
        : ComponentOf(other), mediator(other.mediator), adSettings(other.adSettings) {}

    void ApplyToggleStateToAds();
    void ShowStoredChoice();

    void ListReferences(Engine::References& refs) override;

protected:
    void OnCreate() override { ShowStoredChoice(); }

private:
    void Initialize();

    Engine::Toggle* _toggle = nullptr;
    Settings::BaseAdSettingsMediator* _adMediator = nullptr;
    bool _isInitialized = false;
};

}  // namespace AD::UI
