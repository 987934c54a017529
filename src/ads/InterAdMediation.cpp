/*
 * Hands the shared full-screen base the getter of the interstitial cool-down, not its current
 * value.
 */
#include "ads/InterAdMediation.h"

#include "ads/settings/AdSettings.h"

namespace AD {

InterAdMediation::InterAdMediation(Settings::AdSettings& adSettings)
    : FullScreenAdMediation(adSettings, &Settings::AdSettings::InterAdCoolDown) {}

}  // namespace AD
