#pragma once
// The interstitial format over both networks; see AdMediationBaseClass for the show and the
// cool-down (AdSettings::InterAdCoolDown).
#include <string>

#include "ads/AdMediationBaseClass.h"
#include "ads/admob/InterAd.h"
#include "ads/unity_ads/InterAd.h"

namespace AD {

class InterAdMediation : public AdMediationBaseClass {
public:
    explicit InterAdMediation(Settings::AdSettings& adSettings);

    // Creates the AdMob ad and requests the first one.
    void InitializeAdmob(const std::string& workUnitId);
    // Requests the first Unity Ads ad.
    void InitializeUnityAds();

    void ShowAd(AdsResultAction resultAction) override;
    bool IsAdLoaded() const override;
    void LoadAd() override;

private:
    IAds* LoadedAd() const override;

    // mutable: LoadedAd hands out the adapter to show.
    mutable Admob::InterAd _admobInterAd;
    mutable UnityAds::InterAd _unityAdsInterAd;
};

}  // namespace AD
