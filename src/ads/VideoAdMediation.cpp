/*
 * Hands the shared full-screen base the getter of the video cool-down, not its current value.
 */
#include "ads/VideoAdMediation.h"

#include "ads/settings/AdSettings.h"

namespace AD {

VideoAdMediation::VideoAdMediation(Settings::AdSettings& adSettings)
    : FullScreenAdMediation(adSettings, &Settings::AdSettings::VideoAdCoolDown) {}

}  // namespace AD
