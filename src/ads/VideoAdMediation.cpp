#include "ads/VideoAdMediation.h"

#include "ads/settings/AdSettings.h"

namespace AD {

VideoAdMediation::VideoAdMediation(Settings::AdSettings& adSettings)
    : AdMediationBaseClass(adSettings), _admobVideoAd(adSettings), _unityAdsVideoAd(adSettings) {}

void VideoAdMediation::InitializeAdmob(const std::string& workUnitId) { _admobVideoAd.Initialize(workUnitId); }

void VideoAdMediation::InitializeUnityAds() { _unityAdsVideoAd.LoadAd(); }

void VideoAdMediation::ShowAd(AdsResultAction resultAction) {
    ShowWithCoolDown(std::move(resultAction), &Settings::AdSettings::VideoAdCoolDown);
}

bool VideoAdMediation::IsAdLoaded() const { return LoadedAd() != nullptr; }

void VideoAdMediation::LoadAd() {
    _admobVideoAd.LoadAd();
    _unityAdsVideoAd.LoadAd();
}

IAds* VideoAdMediation::LoadedAd() const {
    if (_admobVideoAd.IsAdLoaded()) return &_admobVideoAd;
    if (_unityAdsVideoAd.IsAdLoaded()) return &_unityAdsVideoAd;
    return nullptr;
}

}  // namespace AD
