#pragma once
// The settings of one ad network: whether it is used, the user's personalisation (consent)
// choice, and whether that choice is still to be asked.
#include "engine/Event.h"

namespace AD::Settings {

class BaseAdSettingsMediator {
public:
    explicit BaseAdSettingsMediator(bool isEnabled) : _isEnabled(isEnabled) {}
    virtual ~BaseAdSettingsMediator() = default;
    BaseAdSettingsMediator(const BaseAdSettingsMediator&) = delete;
    BaseAdSettingsMediator& operator=(const BaseAdSettingsMediator&) = delete;

    virtual bool IsPersonalizeAds() const { return _isPersonalizeAds; }
    // Keeps the choice and raises OnPersonalizeAdsChange, also when the value is unchanged.
    // Networks override it to store the choice first.
    virtual void SetIsPersonalizeAds(bool value) {
        _isPersonalizeAds = value;
        OnPersonalizeAdsChange.Raise(value);
    }
    // The store holds no answer of this network yet. Read from the store each time.
    virtual bool NeedShowConsentPage() const = 0;

    bool IsEnabled() const { return _isEnabled; }

    Engine::Event<bool> OnPersonalizeAdsChange;

protected:
    bool _isPersonalizeAds = false;

private:
    const bool _isEnabled;
};

}  // namespace AD::Settings
