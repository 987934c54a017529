#pragma once
// The Unity Ads network's settings: the stored consent (store key "IsUnityAdsConsent", consent
// only for the exact text "true"), sent to the SDK as "gdpr" and "privacy" metadata, and the
// start of the SDK, whose initialisation listener this object is.
#include <string>

#include "ads/settings/BaseAdSettingsMediator.h"
#include "engine/Event.h"
#include "platform/IUnityAdsSdk.h"

namespace Platform {
struct Services;
}

namespace AD::Settings {

class UnityAdsSettings : public BaseAdSettingsMediator,
                         public Platform::IUnityAdsInitializationListener {
public:
    static constexpr const char* IsUnityAdsConsentKey = "IsUnityAdsConsent";

    // Reads the stored choice and sends its metadata, before the SDK is initialised.
    UnityAdsSettings(Platform::Services& services, bool isEnabled, std::string gameId);

    void SetIsPersonalizeAds(bool value) override;
    bool NeedShowConsentPage() const override;

    // Initialises the SDK, whether or not the network is enabled.
    void StartLoadingAds(bool isTestAds);

    // Raised on the main thread when the SDK reports that it is ready.
    Engine::Event<> OnInitializeComplete;

    void OnInitializationComplete() override;
    void OnInitializationFailed(Platform::UnityAdsInitializationError error,
                                const std::string& message) override;

private:
    void ChangeMetaDataPersonalizeAds(bool isPersonalizeAds);

    Platform::Services& _services;
    const std::string _gameId;
};

}  // namespace AD::Settings
