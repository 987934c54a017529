#pragma once
// What the pages and the loading screen ask of the ads controller. AdsController implements it;
// tests of pages use a double.
#include "ads/AdsResult.h"

namespace AD {

class IAdsController {
public:
    virtual ~IAdsController() = default;
    // Whether either ad network still needs the user's consent choice.
    virtual bool NeedShowConsentPage() const = 0;
    // Shows an interstitial when one can be shown and calls handler once with the outcome: at once
    // with NotReady when none can be shown. handler may be empty.
    virtual void ShowInterAd(AdsResultAction handler) = 0;
    // Fetches the remote ad keys and starts both networks, once: a later call does nothing. The
    // only place where ads start.
    virtual void StartLoadingAds() = 0;
    // An interstitial of either network is loaded.
    virtual bool IsInterAdLoaded() const = 0;
};

}  // namespace AD
