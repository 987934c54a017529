#pragma once
// The native format: AdMob only (Unity Ads has none). A thin owner of the native-ad adapter.
#include <string>
#include <vector>

#include "ads/admob/NativeAd.h"

namespace AD {

class NativeAdMediation {
public:
    NativeAdMediation(Settings::AdSettings& adSettings,
                      const std::vector<Admob::NativeComponentsContainer>& nativeGameObjects)
        : _admobNativeAd(adSettings, nativeGameObjects) {}

    void InitializeAdmob(const std::string& workUnitId) { _admobNativeAd.Initialize(workUnitId); }
    const Admob::NativeAd& Native() const { return _admobNativeAd; }

private:
    Admob::NativeAd _admobNativeAd;
};

}  // namespace AD
