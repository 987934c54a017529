#pragma once
// A loaded native ad waiting for a free slot, with the loader that produced it (clicks on the ad
// are reported with that loader).
#include "platform/IAdmobSdk.h"

namespace AD::Admob {

struct LoadedNativeLinks {
    LoadedNativeLinks(Platform::IAdmobNativeAdLoader* adLoader, Platform::AdmobNativeAdPtr nativeAd)
        : AdLoader(adLoader), NativeAd(std::move(nativeAd)) {}

    Platform::IAdmobNativeAdLoader* const AdLoader;
    const Platform::AdmobNativeAdPtr NativeAd;
};

}  // namespace AD::Admob
