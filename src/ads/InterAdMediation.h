#pragma once
// The interstitial format over both networks, cooled down by AdSettings::InterAdCoolDown.
#include "ads/FullScreenAdMediation.h"
#include "ads/admob/InterAd.h"
#include "ads/unity_ads/InterAd.h"

namespace AD {

class InterAdMediation : public FullScreenAdMediation<Admob::InterAd, UnityAds::InterAd> {
public:
    explicit InterAdMediation(Settings::AdSettings& adSettings);
};

}  // namespace AD
