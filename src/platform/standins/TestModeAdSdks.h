#pragma once
// The ad SDK services of the desktop app: the test-mode AdMob and Unity Ads SDKs and the JSON
// reader of the ad-keys document, built together on the run's delay timer (and its main-thread
// executor) and given to the platform services, with the UI thread the SDKs are called on.
//
//   Engine::MainThreadExecutor executor;
//   Engine::DelayTimer timer(executor);         // first: the SDKs and the scene get them
//   auto ads = Platform::MakeTestModeAdSdks(options, timer);
//   Platform::Services services{..., .admob = ads->admob, .unityAds = ads->unityAds,
//                               .json = ads->json, ...};
//   Engine::Scene scene(&services, canvas, &timer);
//   ... run the scene ...
//   timer.Stop();                               // before the scene and the SDKs go
#include <memory>

#include "engine/DelayTimer.h"
#include "platform/Services.h"
#include "platform/posix/JsonRecordReader.h"
#include "platform/standins/TestModeAdmobSdk.h"
#include "platform/standins/TestModeUnityAdsSdk.h"

namespace Platform {

struct TestModeAdSdks {
    TestModeAdSdks(const TestModeAdOptions& options, Engine::DelayTimer& timer)
        : uiThread(timer.Executor()),
          admob(options, timer, uiThread),
          unityAds(options, timer, uiThread) {}

    // Closes whatever full-screen ad either SDK shows (a script's close tap); false when none.
    bool CloseFullScreenAds();

    // The UI thread both SDKs are called on: the engine's main thread (the one that makes them).
    DesktopUiThread uiThread;
    TestModeAdmobSdk admob;
    TestModeUnityAdsSdk unityAds;
    JsonRecordReader json;
};

std::unique_ptr<TestModeAdSdks> MakeTestModeAdSdks(const TestModeAdOptions& options,
                                                   Engine::DelayTimer& timer);

}  // namespace Platform
