#include "platform/standins/TestModeAdSdks.h"

namespace Platform {

void TestModeAdSdks::BindMainThread(const std::function<void(std::function<void()>)>& post) {
    admob.SetMainThreadPoster(post);
    unityAds.SetMainThreadPoster(post);
}

void TestModeAdSdks::Shutdown() {
    admob.Shutdown();
    unityAds.Shutdown();
}

void TestModeAdSdks::AdvanceClock(double now) {
    admob.AdvanceClock(now);
    unityAds.AdvanceClock(now);
}

bool TestModeAdSdks::CloseFullScreenAds() {
    const bool a = admob.CloseFullScreenAd();
    const bool u = unityAds.CloseFullScreenAd();
    return a || u;
}

std::unique_ptr<TestModeAdSdks> MakeTestModeAdSdks(const TestModeAdOptions& options) {
    return std::make_unique<TestModeAdSdks>(options);
}

}  // namespace Platform
