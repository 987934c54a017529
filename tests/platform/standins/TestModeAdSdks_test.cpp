// The desktop test-mode SDKs under the real components: loads after their delay on the delay
// timer's thread, callbacks on the main thread, one banner on screen, full-screen ads closed by a
// script or by themselves.
#include "platform/standins/TestModeAdSdks.h"

#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <stdexcept>
#include <string>
#include <thread>

#include "ads/AdsWorld.h"
#include "engine/DelayTimer.h"
#include "engine/MainThreadExecutor.h"
#include "platform/standins/RecordingLog.h"

namespace AdsTests {
namespace {

struct TestModeWorld {
    explicit TestModeWorld(Platform::TestModeAdOptions options,
                           Engine::DelayTimer::RunClock clock = Engine::DelayTimer::RunClock::Wall)
        : timer(executor, clock),
          sdks(Platform::MakeTestModeAdSdks(options, timer)),
          world(sdks->admob, sdks->unityAds, sdks->json, timer) {
        world.Build([](AdSettings& s) {
            s.interAdCoolDown = 0;
            s.videoAdCoolDown = 0;
        });
        world.controller->StartLoadingAds();
        world.platform.fakeHttp.Last()->Fail(Platform::HttpResult::ProtocolError,
                                             "HTTP/1.1 404 Not Found");
    }
    ~TestModeWorld() {
        timer.Stop();  // before the scene and the SDKs go
        // Every call the ads components made reached the SDKs on their UI thread.
        EXPECT_FALSE(world.platform.log.Contains("outside the UI thread"));
        EXPECT_TRUE(world.failures.failures.empty());
    }

    // The shown ad's result arrives, watched, and the game's time runs again.
    void ExpectWatched(const ResultLog& log) {
        ASSERT_TRUE(world.FramesUntil([&] { return !log.results.empty(); }));
        EXPECT_EQ(log.results, std::vector<AdsResult>{AdsResult::Watched});
        EXPECT_EQ(world.TimeScale(), 1);
    }

    Engine::MainThreadExecutor executor;
    Engine::DelayTimer timer;
    std::unique_ptr<Platform::TestModeAdSdks> sdks;
    AdsWorld world;
};

// Loads and rewarded videos that take a few milliseconds, then what the test changes.
Platform::TestModeAdOptions Fast(
    const std::function<void(Platform::TestModeAdOptions&)>& change = {}) {
    Platform::TestModeAdOptions o;
    o.loadDelaySeconds = 0.01;
    o.rewardedSeconds = 0.02;
    if (change) change(o);
    return o;
}

TEST(TestModeSdksThread, LoadShowAndCloseByScript) {
    TestModeWorld t(Fast());
    auto& w = t.world;
    ASSERT_TRUE(w.FramesUntil([&] { return w.controller->IsInterAdLoaded(); }));
    ASSERT_TRUE(
        w.FramesUntil([&] { return w.controller->BannerAd().FirstLoadedBanner() != nullptr; }));
    w.Frames(2);
    const bool admobBanner = t.sdks->admob.Screen().bannerVisible;
    const bool unityBanner = t.sdks->unityAds.Screen().bannerVisible;
    EXPECT_NE(admobBanner, unityBanner);  // exactly one banner at the bottom

    ResultLog log;
    w.controller->ShowInterAd(log.Action());
    ASSERT_TRUE(w.FramesUntil([&] {
        return t.sdks->admob.Screen().fullScreen != Platform::TestModeAdScreen::FullScreen::None ||
               t.sdks->unityAds.Screen().fullScreen != Platform::TestModeAdScreen::FullScreen::None;
    }));
    EXPECT_EQ(w.TimeScale(), 0);
    EXPECT_TRUE(t.sdks->CloseFullScreenAds());
    t.ExpectWatched(log);
}

TEST(TestModeSdksThread, RewardedVideoClosesByItselfAfterItsCountdown) {
    TestModeWorld t(Fast([](auto& o) { o.autoCloseSeconds = 0.05; }));
    auto& w = t.world;
    ASSERT_TRUE(w.FramesUntil([&] { return w.controller->VideoAd().IsAdLoaded(); }));
    ResultLog log;
    w.controller->ShowVideoAd(log.Action());
    t.ExpectWatched(log);
}

TEST(TestModeSdksThread, NoFillLeavesNothingLoaded) {
    TestModeWorld t(Fast([](auto& o) { o.fillRate = 0; }));
    auto& w = t.world;
    ASSERT_TRUE(w.FramesUntil([&] { return w.platform.log.Contains("Banner Error: No fill"); }));
    ASSERT_TRUE(w.FramesUntil([&] {
        return w.platform.log.Contains("interstitialAd FailedToLoadError Message is No fill");
    }));
    EXPECT_FALSE(w.controller->IsInterAdLoaded());
    ResultLog log;
    w.controller->ShowInterAd(log.Action());
    EXPECT_EQ(log.results, std::vector<AdsResult>{AdsResult::NotReady});
}

// On the run's clock (headless --fast) the SDKs' times pass with the frames only: no wall-clock
// time makes a load arrive, and it arrives on the frame its delay is reached however fast the
// frames go.
TEST(TestModeSdksRunClock, LoadsAndCountdownsFollowTheFrames) {
    Platform::TestModeAdOptions options;
    options.loadDelaySeconds = 0.5;
    options.rewardedSeconds = 5;
    TestModeWorld t(options, Engine::DelayTimer::RunClock::Frames);
    auto& w = t.world;
    const auto frame = [&] {
        w.Frames(1, 0.1f);
        t.timer.Advance(w.scene->GetTime().UnscaledNow());
    };
    std::this_thread::sleep_for(std::chrono::milliseconds(700));  // wall time: changes nothing
    for (int i = 0; i < 4; ++i) frame();                          // 0.4 s of frame time
    EXPECT_FALSE(w.controller->IsInterAdLoaded());
    EXPECT_FALSE(w.controller->VideoAd().IsAdLoaded());
    frame();  // 0.5 s: the loads end; their callbacks run in the next frame
    frame();
    EXPECT_TRUE(w.controller->IsInterAdLoaded());
    ASSERT_TRUE(w.controller->VideoAd().IsAdLoaded());

    ResultLog log;
    w.controller->ShowVideoAd(log.Action());
    ASSERT_TRUE(w.FramesUntil([&] {
        frame();
        return t.sdks->admob.Screen().fullScreen != Platform::TestModeAdScreen::FullScreen::None ||
               t.sdks->unityAds.Screen().fullScreen != Platform::TestModeAdScreen::FullScreen::None;
    }));
    const auto left = [&] {
        const auto a = t.sdks->admob.Screen(), u = t.sdks->unityAds.Screen();
        return a.fullScreen != Platform::TestModeAdScreen::FullScreen::None ? a.rewardSecondsLeft
                                                                            : u.rewardSecondsLeft;
    };
    const double shown = left();
    EXPECT_GT(shown, 4.5);
    std::this_thread::sleep_for(std::chrono::milliseconds(200));
    EXPECT_DOUBLE_EQ(left(), shown);
    for (int i = 0; i < 20; ++i) frame();  // 2 s of the countdown
    EXPECT_NEAR(left(), shown - 2, 1e-5);
}

// Listeners that ignore what they hear.
struct QuietListener : Platform::IUnityAdsLoadListener, Platform::IUnityAdsShowListener {
    void OnUnityAdsAdLoaded(const std::string&) override {}
    void OnUnityAdsFailedToLoad(const std::string&, Platform::UnityAdsLoadError,
                                const std::string&) override {}
    void OnUnityAdsShowFailure(const std::string&, Platform::UnityAdsShowError,
                               const std::string&) override {
        ++showFailures;
    }
    void OnUnityAdsShowStart(const std::string&) override {}
    void OnUnityAdsShowClick(const std::string&) override {}
    void OnUnityAdsShowComplete(const std::string&,
                                Platform::UnityAdsShowCompletionState) override {}
    int showFailures = 0;
};

struct SdksAlone {
    SdksAlone() {
        options.log = &log;
        options.loadDelaySeconds = 3600;  // nothing answers while the test runs
        sdks = Platform::MakeTestModeAdSdks(options, timer);
    }
    ~SdksAlone() { timer.Stop(); }
    Platform::RecordingLog log;
    Platform::TestModeAdOptions options;
    Engine::MainThreadExecutor executor;
    Engine::DelayTimer timer{executor};
    std::unique_ptr<Platform::TestModeAdSdks> sdks;
};

// A phone's ad SDKs must be called on the UI thread; the desktop's stand-ins refuse a call made
// anywhere else as loudly, so that a test catches it: on the engine's main thread outside the UI
// thread's work, and on any other thread.
TEST(TestModeSdksThreads, AnOperationOffTheUiThreadIsRefusedAndLogged) {
    SdksAlone t;
    auto& admob = t.sdks->admob;
    auto& unity = t.sdks->unityAds;
    // The Create* calls may come from any thread.
    auto banner = admob.CreateBannerView("b", Platform::kAdmobStandardBanner,
                                         Platform::AdmobAdPosition::Bottom);
    auto interstitial = admob.CreateInterstitialAd("i");
    auto rewarded = admob.CreateRewardedAd("r");
    auto native = admob.CreateNativeAdLoader("n");
    QuietListener listener;
    const struct {
        const char* refusal;
        std::function<void()> call;
    } operations[] = {
        {"AdMob test mode: Initialize", [&] { admob.Initialize({}); }},
        {"AdMob test mode: banner LoadAd", [&] { banner->LoadAd({}); }},
        {"AdMob test mode: banner Show", [&] { banner->Show(); }},
        {"AdMob test mode: banner Hide", [&] { banner->Hide(); }},
        {"AdMob test mode: interstitial LoadAd", [&] { interstitial->LoadAd({}); }},
        {"AdMob test mode: interstitial Show", [&] { interstitial->Show(); }},
        {"AdMob test mode: rewarded LoadAd", [&] { rewarded->LoadAd({}); }},
        {"AdMob test mode: rewarded Show", [&] { rewarded->Show(); }},
        {"AdMob test mode: native LoadAd", [&] { native->LoadAd({}); }},
        {"Unity Ads test mode: Initialize", [&] { unity.Initialize("game", true, nullptr); }},
        {"Unity Ads test mode: SetMetaData",
         [&] {
             unity.SetMetaData({"gdpr", {}});
         }},
        {"Unity Ads test mode: Load", [&] { unity.Load("Interstitial_Android", &listener); }},
        {"Unity Ads test mode: Show", [&] { unity.Show("Interstitial_Android", &listener); }},
        {"Unity Ads test mode: SetBannerPosition",
         [&] { unity.SetBannerPosition(Platform::UnityBannerPosition::BottomCenter); }},
        {"Unity Ads test mode: LoadBanner", [&] { unity.LoadBanner("Banner_Android", {}); }},
        {"Unity Ads test mode: ShowBanner", [&] { unity.ShowBanner("Banner_Android"); }},
        {"Unity Ads test mode: HideBanner", [&] { unity.HideBanner(); }},
    };
    for (const auto& op : operations) {
        SCOPED_TRACE(op.refusal);
        const std::string refusal = std::string(op.refusal) + " must be called on the UI thread";
        try {
            op.call();
            ADD_FAILURE() << "not refused on the main thread outside the UI thread's work";
        } catch (const std::logic_error& e) {
            EXPECT_EQ(e.what(), refusal);
        }
        std::thread other([&] { EXPECT_THROW(op.call(), std::logic_error); });
        other.join();
        EXPECT_TRUE(t.log.Contains(std::string(op.refusal) + " called outside the UI thread"));
        EXPECT_NO_THROW(t.sdks->uiThread.Run(op.call));
    }
    // Asked from the main thread through the SDK's own executor, the same calls are taken.
    EXPECT_NO_THROW(admob.RunOnUiThread([&] { interstitial->LoadAd({}); }));
    EXPECT_NO_THROW(unity.RunOnUiThread([&] { unity.Load("Rewarded_Android", &listener); }));
}

// Another thread's call handed to the UI thread waits for the main thread's next drain.
TEST(TestModeSdksThreads, ACallHandedOverFromAnotherThreadRunsInTheMainThreadsDrain) {
    SdksAlone t;
    auto interstitial = t.sdks->admob.CreateInterstitialAd("i");
    std::thread sdkThread([&] { t.sdks->admob.RunOnUiThread([&] { interstitial->LoadAd({}); }); });
    sdkThread.join();
    EXPECT_FALSE(t.log.Contains("AdMob test mode: load interstitial"));
    EXPECT_EQ(t.executor.Drain(), 1u);
    EXPECT_TRUE(t.log.Contains("AdMob test mode: load interstitial unit \"i\""));
    EXPECT_FALSE(t.log.Contains("outside the UI thread"));
}

// The Unity Ads listeners change scene state, so a callback never reaches them off the engine's
// main thread: drained anywhere else it fails instead.
TEST(TestModeSdksThreads, AUnityAdsCallbackNeverReachesItsListenerOffTheMainThread) {
    FailureRecorder failures;
    SdksAlone t;
    QuietListener listener;
    auto& unity = t.sdks->unityAds;
    unity.RunOnUiThread([&] { unity.Show("Interstitial_Android", &listener); });  // not loaded
    std::thread other([&] { t.executor.Drain(); });
    other.join();
    EXPECT_EQ(listener.showFailures, 0);
    ASSERT_EQ(failures.failures.size(), 1u);
    EXPECT_NE(failures.failures[0].find("the engine's main thread"), std::string::npos);

    unity.RunOnUiThread([&] { unity.Show("Interstitial_Android", &listener); });
    t.executor.Drain();
    EXPECT_EQ(listener.showFailures, 1);
}

}  // namespace
}  // namespace AdsTests
