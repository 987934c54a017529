#include "ads/unity_ads/BannerAd.h"

#include "ads/SdkAccess.h"
#include "ads/settings/AdSettings.h"
#include "platform/Services.h"

namespace AD::UnityAds {

void BannerAd::LoadAd() {
    auto& sdk = UnityAdsSdk(_adSettings.Services());
    if (!sdk.IsInitialized() || !_adSettings.UnityAdsSettings().IsEnabled()) return;
    _adSettings.Services().log.Info("Banner load start");
    Platform::UnityBannerLoadOptions options{
        [this] { OnBannerLoaded(); },
        [this](const std::string& message) { OnBannerFailedToLoad(message); },
    };
    sdk.SetBannerPosition(Platform::UnityBannerPosition::BottomCenter);
    sdk.LoadBanner(AdUnitId, std::move(options));
}

void BannerAd::OnBannerLoaded() {
    Hide();
    _adSettings.Services().log.Info("Banner loaded");
    OnLoadedEvent.Raise(this);
}

void BannerAd::OnBannerFailedToLoad(const std::string& message) {
    _adSettings.Services().log.Info("Banner Error: " + message);
}

void BannerAd::Show() { UnityAdsSdk(_adSettings.Services()).ShowBanner(AdUnitId); }

void BannerAd::Hide() { UnityAdsSdk(_adSettings.Services()).HideBanner(); }

}  // namespace AD::UnityAds
