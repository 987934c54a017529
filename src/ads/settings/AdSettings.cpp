/*
 * Turns the scene's advertising data into one settings object per network. OnCreate builds both
 * from the field values of that moment, so later changes to the fields do not reach them, and the
 * two accessors throw until it has run.
 */
#include "ads/settings/AdSettings.h"

#include <stdexcept>

#include "platform/Services.h"

namespace AD::Settings {

// The fields are listed by hand because the unique_ptr members rule out a default copy. A new
// scene field must be added here too, or copies get its default value.
AdSettings::AdSettings(const AdSettings& other)
    : ComponentOf(other),
      AdmobTestConfigBase(other.AdmobTestConfigBase),
      isTestAds(other.isTestAds),
      interAdCoolDown(other.interAdCoolDown),
      videoAdCoolDown(other.videoAdCoolDown),
      isAdmobEnabled(other.isAdmobEnabled),
      configUrl(other.configUrl),
      defaultKeys(other.defaultKeys),
      isUnityAdsEnabled(other.isUnityAdsEnabled),
      gameId(other.gameId) {}

std::string AdSettings::AdmobTestConfigUrl() const {
    std::string base =
        AdmobTestConfigBase.empty() ? Services().files.StreamingAssetsPath() : AdmobTestConfigBase;
    while (!base.empty() && base.back() == '/') base.pop_back();
    return base + AdmobTestConfigPath;
}

void AdSettings::OnCreate() {
    _admobSettings = std::make_unique<Settings::AdmobSettings>(
        Services(), isAdmobEnabled, isTestAds ? AdmobTestConfigUrl() : configUrl, defaultKeys);
    _unityAdsSettings =
        std::make_unique<Settings::UnityAdsSettings>(Services(), isUnityAdsEnabled, gameId);
}

Settings::AdmobSettings& AdSettings::AdmobSettings() const {
    if (!_admobSettings) throw std::logic_error("AdSettings used before its creation");
    return *_admobSettings;
}

Settings::UnityAdsSettings& AdSettings::UnityAdsSettings() const {
    if (!_unityAdsSettings) throw std::logic_error("AdSettings used before its creation");
    return *_unityAdsSettings;
}

}  // namespace AD::Settings
