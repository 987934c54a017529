/*
 * Holds the AdMob consent choice in two forms, a flag for the app and the text sent with requests,
 * and keeps them in step with the store. The constructor derives both from the stored text.
 * LoadActualKeys later replaces the built-in keys that the constructor was given.
 */
#include "ads/settings/AdmobSettings.h"

#include "base/SuppressRestrictFalsePositive.h"
#include "platform/Services.h"

namespace AD::Settings {

AdmobSettings::AdmobSettings(Platform::Services& services, bool isEnabled, std::string configUrl,
                             AdmobKeys defaultKeys)
    : BaseAdSettingsMediator(isEnabled),
      _services(services),
      _configUrl(std::move(configUrl)),
      _actualAdmobKeys(std::move(defaultKeys)) {
    // No stored key, or any text but "0", gives false and an extra of "1".
    const bool personalised = _services.settings.HasKey(IsAdmobNpaKey) &&
                              _services.settings.GetString(IsAdmobNpaKey) == "0";
    _isPersonalizeAds = personalised;
    ADDON_GCC_RESTRICT_FALSE_POSITIVE_BEGIN
    _isAdmobNpa = personalised ? "0" : "1";
    ADDON_GCC_RESTRICT_FALSE_POSITIVE_END
}

void AdmobSettings::SetIsPersonalizeAds(bool value) {
    ADDON_GCC_RESTRICT_FALSE_POSITIVE_BEGIN
    _isAdmobNpa = value ? "0" : "1";
    ADDON_GCC_RESTRICT_FALSE_POSITIVE_END
    _services.settings.SetString(IsAdmobNpaKey, _isAdmobNpa);
    // Comes last, so listeners of the change event already find the new value in the store and in
    // new requests.
    BaseAdSettingsMediator::SetIsPersonalizeAds(value);
}

bool AdmobSettings::NeedShowConsentPage() const {
    return !_services.settings.HasKey(IsAdmobNpaKey);
}

Platform::AdmobAdRequest AdmobSettings::GetBuildedRequest() const {
    Platform::AdmobAdRequest request;
    request.AddNetworkExtra("npa", _isAdmobNpa);
    return request;
}

Engine::Task<void> AdmobSettings::LoadActualKeys() {
    if (!IsEnabled()) co_return;
    // A member of the document that holds no text keeps its built-in value.
    auto keys = co_await AdmobKeys::DownloadConfigInternal(_services, _configUrl, _actualAdmobKeys);
    // With no record the earlier keys stay in force, and the event is still raised.
    if (keys) _actualAdmobKeys = std::move(*keys);
    OnLoadActualKeysEnd.Raise(_actualAdmobKeys);
}

}  // namespace AD::Settings
