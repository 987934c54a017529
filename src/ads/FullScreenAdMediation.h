#pragma once
// One full-screen format over both networks: AdMob is preferred, Unity Ads is the fallback, and the
// format's cool-down is read from the ad settings at each show (see AdMediationBaseClass for the
// show and the cool-down). InterAdMediation and VideoAdMediation are this with their adapters.
#include <string>
#include <utility>

#include "ads/AdMediationBaseClass.h"
#include "ads/admob/InterAd.h"
#include "ads/admob/VideoAd.h"
#include "ads/unity_ads/InterAd.h"
#include "ads/unity_ads/VideoAd.h"

namespace AD {

template <class AdmobAd, class UnityAdsAd>
class FullScreenAdMediation : public AdMediationBaseClass {
public:
    using CoolDown = float (Settings::AdSettings::*)() const;

    FullScreenAdMediation(Settings::AdSettings& adSettings, CoolDown coolDown)
        : AdMediationBaseClass(adSettings),
          _coolDown(coolDown),
          _admobAd(adSettings),
          _unityAdsAd(adSettings) {}

    // Initialises the AdMob adapter with its unit id and requests the first ad.
    void InitializeAdmob(const std::string& workUnitId) { _admobAd.Initialize(workUnitId); }
    // Requests the first Unity Ads ad.
    void InitializeUnityAds() { _unityAdsAd.LoadAd(); }

    void ShowAd(AdsResultAction resultAction) override {
        ShowWithCoolDown(std::move(resultAction), _coolDown);
    }
    bool IsAdLoaded() const override { return LoadedAd() != nullptr; }
    void LoadAd() override {
        _admobAd.LoadAd();
        _unityAdsAd.LoadAd();
    }

private:
    IAds* LoadedAd() const override {
        if (_admobAd.IsAdLoaded()) return &_admobAd;
        if (_unityAdsAd.IsAdLoaded()) return &_unityAdsAd;
        return nullptr;
    }

    CoolDown _coolDown;
    // mutable: LoadedAd hands out the adapter to show.
    mutable AdmobAd _admobAd;
    mutable UnityAdsAd _unityAdsAd;
};

// The interstitial format over both networks, cooled down by AdSettings::InterAdCoolDown.
class InterAdMediation : public FullScreenAdMediation<Admob::InterAd, UnityAds::InterAd> {
public:
    explicit InterAdMediation(Settings::AdSettings& adSettings);
};

// The rewarded-video format over both networks, cooled down by AdSettings::VideoAdCoolDown.
class VideoAdMediation : public FullScreenAdMediation<Admob::VideoAd, UnityAds::VideoAd> {
public:
    explicit VideoAdMediation(Settings::AdSettings& adSettings);
};

}  // namespace AD
