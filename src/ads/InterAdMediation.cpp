#include "ads/InterAdMediation.h"

#include "ads/settings/AdSettings.h"

namespace AD {

InterAdMediation::InterAdMediation(Settings::AdSettings& adSettings)
    : AdMediationBaseClass(adSettings), _admobInterAd(adSettings), _unityAdsInterAd(adSettings) {}

void InterAdMediation::InitializeAdmob(const std::string& workUnitId) { _admobInterAd.Initialize(workUnitId); }

void InterAdMediation::InitializeUnityAds() { _unityAdsInterAd.LoadAd(); }

void InterAdMediation::ShowAd(AdsResultAction resultAction) {
    ShowWithCoolDown(std::move(resultAction), &Settings::AdSettings::InterAdCoolDown);
}

bool InterAdMediation::IsAdLoaded() const { return LoadedAd() != nullptr; }

void InterAdMediation::LoadAd() {
    _admobInterAd.LoadAd();
    _unityAdsInterAd.LoadAd();
}

IAds* InterAdMediation::LoadedAd() const {
    if (_admobInterAd.IsAdLoaded()) return &_admobInterAd;
    if (_unityAdsInterAd.IsAdLoaded()) return &_unityAdsInterAd;
    return nullptr;
}

}  // namespace AD
