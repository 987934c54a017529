/*
 * Ties the interstitial and the video format each to its own cool-down getter, passed as a member
 * pointer so that no value is fixed at construction.
 */
#include "ads/FullScreenAdMediation.h"

#include "ads/settings/AdSettings.h"

namespace AD {

InterAdMediation::InterAdMediation(Settings::AdSettings& adSettings)
    : FullScreenAdMediation(adSettings, &Settings::AdSettings::InterAdCoolDown) {}

VideoAdMediation::VideoAdMediation(Settings::AdSettings& adSettings)
    : FullScreenAdMediation(adSettings, &Settings::AdSettings::VideoAdCoolDown) {}

}  // namespace AD
