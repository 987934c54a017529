#pragma once
// The AdMob SDK of the desktop app in test mode: test ads that load after a configurable delay
// with configurable fill and failure rates, raised on a thread of the SDK's own (as the real SDK
// does), and kept as screen state that a window draws and a headless run scripts.
//
// - RunOnMainThread hands actions to the poster set with SetMainThreadPoster (the app passes the
//   scene's main-thread executor, so they run during the next frame); actions queued before a
//   poster is set are handed over when it is.
// - Full-screen ads: an interstitial until its close control is used; a rewarded video whose
//   reward comes when its countdown ends, closed by its close control (before the end: no
//   reward). CloseFullScreenAd is that control; TestModeAdOptions::autoCloseSeconds closes them by
//   themselves.
// - Native ads carry test assets (texts and pictures of fixed sizes); ClickNativeAd clicks one of
//   the ads whose views were registered, in the order they were registered.
// - Shutdown (also run by the destructor) stops the SDK thread: no event is raised after it
//   returns. The app calls it before it destroys the scene whose components listen.
// Thread-safe.
#include <functional>
#include <memory>

#include "platform/IAdmobSdk.h"
#include "platform/standins/TestModeAdScreen.h"

namespace Platform {

class TestModeAdmobSdk : public IAdmobSdk {
public:
    using Poster = std::function<void(std::function<void()>)>;

    explicit TestModeAdmobSdk(TestModeAdOptions options = {});
    ~TestModeAdmobSdk() override;
    TestModeAdmobSdk(const TestModeAdmobSdk&) = delete;
    TestModeAdmobSdk& operator=(const TestModeAdmobSdk&) = delete;

    void Initialize(std::function<void()> onComplete) override;
    std::shared_ptr<IAdmobBannerView> CreateBannerView(const std::string& unitId, AdmobAdSize size,
                                                       AdmobAdPosition position) override;
    std::shared_ptr<IAdmobInterstitialAd> CreateInterstitialAd(const std::string& unitId) override;
    std::shared_ptr<IAdmobRewardedAd> CreateRewardedAd(const std::string& unitId) override;
    std::shared_ptr<IAdmobNativeAdLoader> CreateNativeAdLoader(const std::string& unitId) override;
    void RunOnMainThread(std::function<void()> action) override;

    void SetMainThreadPoster(Poster poster);
    void Shutdown();
    // With TestModeAdOptions::followRunClock: the run's time after a frame; returns once what was
    // due by then has run. Main thread only.
    void AdvanceClock(double now);

    TestModeAdScreen Screen() const;
    // The close control of the full-screen ad; false when none is on screen.
    bool CloseFullScreenAd();
    // A click on a native ad whose views were registered (false: no such ad).
    bool ClickNativeAd(std::size_t index);

    struct Core;

private:
    std::shared_ptr<Core> _core;
};

}  // namespace Platform
