#pragma once
// The AdMob SDK of the desktop app in test mode: test ads that load after a configurable delay
// with configurable fill and failure rates, raised on a thread of the SDK's own (as the real SDK
// does), and kept as screen state that a window draws and a headless run scripts.
//
// - The SDK is given the run's delay timer when it is built: its delays are RunAfter actions on
//   the timer's run clock, so its events come on the timer's thread; RunOnMainThread posts to the
//   timer's main-thread executor, so the actions run during the next frame.
// - Its operations must be called on the UI thread it is given (DesktopUiThread, the engine's main
//   thread inside RunOnUiThread), as a phone's SDK must: a call anywhere else is written to the
//   log as an error and throws std::logic_error. RunOnUiThread runs the action there.
// - Full-screen ads: an interstitial until its close control is used; a rewarded video whose
//   reward comes when its countdown ends, closed by its close control (before the end: no
//   reward). CloseFullScreenAd is that control; TestModeAdOptions::autoCloseSeconds closes them by
//   themselves.
// - Native ads carry test assets (texts and pictures of fixed sizes); ClickNativeAd clicks one of
//   the ads whose views were registered, in the order they were registered.
// - No event is raised once the timer is stopped; the app stops it before the scene whose
//   components listen goes. The destructor lets go of what is held for later.
// Thread-safe.
#include <functional>
#include <memory>

#include "engine/DelayTimer.h"
#include "platform/IAdmobSdk.h"
#include "platform/standins/DesktopUiThread.h"
#include "platform/standins/TestModeAdScreen.h"

namespace Platform {

class TestModeAdmobSdk : public IAdmobSdk {
public:
    // `ui` must outlive the SDK.
    TestModeAdmobSdk(TestModeAdOptions options, Engine::DelayTimer& timer,
                     const DesktopUiThread& ui);
    ~TestModeAdmobSdk() override;
    TestModeAdmobSdk(const TestModeAdmobSdk&) = delete;
    TestModeAdmobSdk& operator=(const TestModeAdmobSdk&) = delete;

    void Initialize(std::function<void()> onComplete) override;
    std::shared_ptr<IAdmobBannerView> CreateBannerView(const std::string& unitId, AdmobAdSize size,
                                                       AdmobAdPosition position) override;
    std::shared_ptr<IAdmobInterstitialAd> CreateInterstitialAd(const std::string& unitId) override;
    std::shared_ptr<IAdmobRewardedAd> CreateRewardedAd(const std::string& unitId) override;
    std::shared_ptr<IAdmobNativeAdLoader> CreateNativeAdLoader(const std::string& unitId) override;
    void RunOnUiThread(std::function<void()> action) override;
    void RunOnMainThread(std::function<void()> action) override;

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
