/*
 * Loads a bottom-centre banner and keeps it hidden until Show is called. A finished load hides the
 * banner and then tells the listeners of OnLoadedEvent.
 */
#include "ads/unity_ads/BannerAd.h"

#include "ads/settings/AdSettings.h"
#include "platform/Services.h"

namespace AD::UnityAds {

void BannerAd::LoadAd() {
    auto& sdk = _adSettings.Services().unityAds;
    // Returns without a log line or an event, so a call made before the SDK is initialised has to
    // be repeated later.
    if (!sdk.IsInitialized() || !_adSettings.UnityAdsSettings().IsEnabled()) return;
    _adSettings.Services().log.Info("Banner load start");
    Platform::UnityBannerLoadOptions options{
        [this] { OnBannerLoaded(); },
        [this](const std::string& message) { OnBannerFailedToLoad(message); },
    };
    sdk.RunOnUiThread([&sdk, options = std::move(options)] {
        sdk.SetBannerPosition(Platform::UnityBannerPosition::BottomCenter);
        sdk.LoadBanner(AdUnitId, options);
    });
}

void BannerAd::OnBannerLoaded() {
    // Requested before the event is raised, so a listener that calls Show makes its request after
    // this one.
    Hide();
    _adSettings.Services().log.Info("Banner loaded");
    OnLoadedEvent.Raise(this);
}

void BannerAd::OnBannerFailedToLoad(const std::string& message) {
    _adSettings.Services().log.Info("Banner Error: " + message);
}

void BannerAd::Show() {
    auto& sdk = _adSettings.Services().unityAds;
    sdk.RunOnUiThread([&sdk] { sdk.ShowBanner(AdUnitId); });
}

void BannerAd::Hide() {
    auto& sdk = _adSettings.Services().unityAds;
    sdk.RunOnUiThread([&sdk] { sdk.HideBanner(); });
}

}  // namespace AD::UnityAds
