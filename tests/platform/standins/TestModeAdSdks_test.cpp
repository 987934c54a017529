// The desktop test-mode SDKs under the real components: loads after their delay on the delay
// timer's thread, callbacks on the main thread, one banner on screen, full-screen ads closed by a
// script or by themselves.
#include "platform/standins/TestModeAdSdks.h"

#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <thread>

#include "ads/AdsWorld.h"
#include "engine/DelayTimer.h"
#include "engine/MainThreadExecutor.h"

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
    ~TestModeWorld() { timer.Stop(); }  // before the scene and the SDKs go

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

}  // namespace
}  // namespace AdsTests
