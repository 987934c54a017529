/*
 * Builds the test-mode ad SDKs and closes their full-screen ads together.
 */
#include "platform/standins/TestModeAdSdks.h"

namespace Platform {

bool TestModeAdSdks::CloseFullScreenAds() {
    // Both calls run before the ||, which would otherwise skip the second.
    const bool a = admob.CloseFullScreenAd();
    const bool u = unityAds.CloseFullScreenAd();
    return a || u;
}

std::unique_ptr<TestModeAdSdks> MakeTestModeAdSdks(const TestModeAdOptions& options,
                                                   Engine::DelayTimer& timer) {
    return std::make_unique<TestModeAdSdks>(options, timer);
}

}  // namespace Platform
