#pragma once
// What the interstitial and rewarded mediations share: the show that prefers the AdMob ad, falls
// back to the Unity Ads ad and answers NotReady (and asks both networks to load) when neither is
// loaded, and the cool-down that follows every result of a shown ad.
//
// Cool-down: the flag is cleared on the main thread when the result arrives, the wait itself is
// a delayed post on the scene's timer, on the wall clock (real time, also in a --fast run), and the
// flag is set again on the main thread in the first frame after the post. While it is cleared,
// ShowAd answers NotReady at once and loads nothing. Main thread only.
#include "ads/AdsResult.h"
#include "ads/IAds.h"
#include "engine/Routine.h"

namespace AD::Settings {
class AdSettings;
}

namespace AD {

class AdMediationBaseClass {
public:
    explicit AdMediationBaseClass(Settings::AdSettings& adSettings);
    virtual ~AdMediationBaseClass();
    AdMediationBaseClass(const AdMediationBaseClass&) = delete;
    AdMediationBaseClass& operator=(const AdMediationBaseClass&) = delete;

    virtual void ShowAd(AdsResultAction resultAction) = 0;
    virtual bool IsAdLoaded() const = 0;
    virtual void LoadAd() = 0;

    bool IsCoolDownEnd() const { return _isCoolDownEnd; }

protected:
    Engine::Task<void> WaitForCoolDown(float secondsToWait);
    Engine::Task<void> WaitForSeconds(float secondsToWait);

    // The show of both mediations. coolDown reads the format's cool-down when a result arrives.
    void ShowWithCoolDown(AdsResultAction resultAction,
                          float (Settings::AdSettings::*coolDown)() const);

    Settings::AdSettings& _adSettings;
    bool _isCoolDownEnd = true;

private:
    // The adapter to show: the AdMob one when loaded, else the Unity Ads one when loaded, else
    // none.
    virtual IAds* LoadedAd() const = 0;
};

}  // namespace AD
