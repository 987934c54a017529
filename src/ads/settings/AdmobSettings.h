#pragma once
// The AdMob network's settings: the stored personalisation choice (store key "IsAdmobNpa", "0"
// personalised, anything else not), the "npa" extra of every request, and the unit ids in force,
// fetched from the ad-keys document by LoadActualKeys.
#include <string>

#include "ads/settings/AdmobKeys.h"
#include "ads/settings/BaseAdSettingsMediator.h"
#include "engine/Event.h"
#include "engine/Routine.h"
#include "platform/IAdmobSdk.h"

namespace Platform {
struct Services;
}

namespace AD::Settings {

class AdmobSettings : public BaseAdSettingsMediator {
public:
    static constexpr const char* IsAdmobNpaKey = "IsAdmobNpa";

    AdmobSettings(Platform::Services& services, bool isEnabled, std::string configUrl,
                  AdmobKeys defaultKeys);

    void SetIsPersonalizeAds(bool value) override;
    bool NeedShowConsentPage() const override;

    // A new request with the one network extra "npa".
    Platform::AdmobAdRequest GetBuildedRequest() const;

    // Fetches the keys document (when the network is enabled) and raises OnLoadActualKeysEnd with
    // the keys then in force. A document that cannot be read ends the task with the reader's
    // error and raises nothing. Runs on the main thread; must be awaited from a routine.
    Engine::Task<void> LoadActualKeys();

    const AdmobKeys& ActualAdmobKeys() const { return _actualAdmobKeys; }
    const std::string& ConfigUrl() const { return _configUrl; }

    Engine::Event<const AdmobKeys&> OnLoadActualKeysEnd;

private:
    Platform::Services& _services;
    std::string _isAdmobNpa;
    std::string _configUrl;
    AdmobKeys _actualAdmobKeys;
};

}  // namespace AD::Settings
