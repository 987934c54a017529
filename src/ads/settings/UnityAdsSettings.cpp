/*
 * Carries the consent choice from the store to the SDK and passes on the outcome of the SDK's
 * start. The constructor and SetIsPersonalizeAds both send the choice through
 * ChangeMetaDataPersonalizeAds. SDK calls are queued on its UI-thread executor.
 */
#include "ads/settings/UnityAdsSettings.h"

#include "platform/Services.h"

namespace AD::Settings {

UnityAdsSettings::UnityAdsSettings(Platform::Services& services, bool isEnabled, std::string gameId)
    : BaseAdSettingsMediator(isEnabled), _services(services), _gameId(std::move(gameId)) {
    _isPersonalizeAds = _services.settings.HasKey(IsUnityAdsConsentKey) &&
                        _services.settings.GetString(IsUnityAdsConsentKey) == "true";
    // Sent even when nothing is stored, so the SDK then gets an explicit "false".
    ChangeMetaDataPersonalizeAds(_isPersonalizeAds);
}

void UnityAdsSettings::SetIsPersonalizeAds(bool value) {
    _services.settings.SetString(IsUnityAdsConsentKey, value ? "true" : "false");
    ChangeMetaDataPersonalizeAds(value);
    // The event is raised last, once the choice is stored and its metadata queued.
    BaseAdSettingsMediator::SetIsPersonalizeAds(value);
}

bool UnityAdsSettings::NeedShowConsentPage() const {
    return !_services.settings.HasKey(IsUnityAdsConsentKey);
}

void UnityAdsSettings::StartLoadingAds(bool isTestAds) {
    auto& sdk = _services.unityAds;
    // The SDK is given this object as its listener, so the object must stay alive until the start
    // has been reported.
    sdk.RunOnUiThread(
        [&sdk, this, gameId = _gameId, isTestAds] { sdk.Initialize(gameId, isTestAds, this); });
}

void UnityAdsSettings::ChangeMetaDataPersonalizeAds(bool isPersonalizeAds) {
    // The SDK takes the consent as text, not as a boolean.
    const std::string value = isPersonalizeAds ? "true" : "false";
    // One choice makes two messages: true sends consent "true" under "gdpr" and again under
    // "privacy".
    for (const char* category : {"gdpr", "privacy"}) {
        Platform::UnityAdsMetaData metaData{category, {}};
        metaData.Set("consent", value);
        auto& sdk = _services.unityAds;
        sdk.RunOnUiThread([&sdk, metaData] { sdk.SetMetaData(metaData); });
    }
}

void UnityAdsSettings::OnInitializationComplete() { OnInitializeComplete.Raise(); }

// A failure raises no event, so whoever waits for OnInitializeComplete hears nothing.
void UnityAdsSettings::OnInitializationFailed(Platform::UnityAdsInitializationError error,
                                              const std::string& message) {
    _services.log.Info(std::string("Unity Ads Initialization Failed: ") +
                       Platform::ToString(error) + " - " + message);
}

}  // namespace AD::Settings
