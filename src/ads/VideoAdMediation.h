#pragma once
// The rewarded-video format over both networks; see AdMediationBaseClass for the show and the
// cool-down (AdSettings::VideoAdCoolDown).
#include <string>

#include "ads/AdMediationBaseClass.h"
#include "ads/admob/VideoAd.h"
#include "ads/unity_ads/VideoAd.h"

namespace AD {

class VideoAdMediation : public AdMediationBaseClass {
public:
    explicit VideoAdMediation(Settings::AdSettings& adSettings);

    // Keeps the unit id and requests the first one.
    void InitializeAdmob(const std::string& workUnitId);
    // Requests the first Unity Ads ad.
    void InitializeUnityAds();

    void ShowAd(AdsResultAction resultAction) override;
    bool IsAdLoaded() const override;
    void LoadAd() override;

private:
    IAds* LoadedAd() const override;

    // mutable: LoadedAd hands out the adapter to show.
    mutable Admob::VideoAd _admobVideoAd;
    mutable UnityAds::VideoAd _unityAdsVideoAd;
};

}  // namespace AD
