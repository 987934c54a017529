#pragma once
// The rewarded-video format over both networks, cooled down by AdSettings::VideoAdCoolDown.
#include "ads/FullScreenAdMediation.h"
#include "ads/admob/VideoAd.h"
#include "ads/unity_ads/VideoAd.h"

namespace AD {

class VideoAdMediation : public FullScreenAdMediation<Admob::VideoAd, UnityAds::VideoAd> {
public:
    explicit VideoAdMediation(Settings::AdSettings& adSettings);
};

}  // namespace AD
