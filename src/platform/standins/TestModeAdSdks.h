#pragma once
// The ad SDK services of the desktop app: the test-mode AdMob and Unity Ads SDKs and the JSON
// reader of the ad-keys document, built together and given to the platform services.
//
//   auto ads = Platform::MakeTestModeAdSdks(options);
//   Platform::Services services{..., .admob = ads->admob, .unityAds = ads->unityAds,
//                               .json = ads->json, ...};
//   Engine::Scene scene(&services);
//   ads->BindMainThread(
//       [&scene](std::function<void()> a) { scene.Executor().Post(std::move(a)); });
//   ... run the scene ...
//   ads->Shutdown();                            // before the scene goes
#include <functional>
#include <memory>

#include "platform/Services.h"
#include "platform/posix/JsonRecordReader.h"
#include "platform/standins/TestModeAdmobSdk.h"
#include "platform/standins/TestModeUnityAdsSdk.h"

namespace Platform {

struct TestModeAdSdks {
    explicit TestModeAdSdks(const TestModeAdOptions& options) : admob(options), unityAds(options) {}

    // Both SDKs hand their main-thread work to this poster (the scene's main-thread executor).
    void BindMainThread(const std::function<void(std::function<void()>)>& post);
    // Stops both SDK threads: no callback is posted afterwards.
    void Shutdown();
    // The run's time after each frame, for SDKs that follow the run's clock (see
    // TestModeAdOptions).
    void AdvanceClock(double now);
    // Closes whatever full-screen ad either SDK shows (a script's close tap); false when none.
    bool CloseFullScreenAds();

    TestModeAdmobSdk admob;
    TestModeUnityAdsSdk unityAds;
    JsonRecordReader json;
};

std::unique_ptr<TestModeAdSdks> MakeTestModeAdSdks(const TestModeAdOptions& options = {});

}  // namespace Platform
