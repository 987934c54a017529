#pragma once
// A full-screen ad of one network, as the mediations use it.
//
// - ShowAd keeps the callback, shows the ad when one is loaded and later calls the callback once,
//   on the main thread, with the outcome (at once with NotReady when nothing is loaded). The
//   callback may be empty.
// - IsAdLoaded answers without side effects.
// - LoadAd requests a new ad when the network is enabled and ready, and does nothing otherwise.
// Main thread only.
#include "ads/AdsResult.h"

namespace AD {

class IAds {
public:
    virtual ~IAds() = default;
    virtual void ShowAd(AdsResultAction resultAction) = 0;
    virtual bool IsAdLoaded() const = 0;
    virtual void LoadAd() = 0;
};

}  // namespace AD
