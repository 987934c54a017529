#pragma once
// The Unity Ads SDK of the desktop app in test mode: initialisation, placement loads and shows of
// test ads after a configurable delay with configurable fill and failure rates, and the banner.
// Every callback is posted to the main-thread executor of the delay timer the SDK is given when it
// is built, as the real SDK hands its callbacks to the main thread; the delays are delayed posts
// on the timer's run clock.
//
// - A show puts a full-screen ad on screen: "Interstitial_Android" until its close control is
//   used (Completed); "Rewarded_Android" with a countdown, Completed when closed after it,
//   Skipped when closed before. CloseFullScreenAd is the control; autoCloseSeconds closes them by
//   themselves. Any other placement shows as an interstitial.
// - An empty game id fails the initialisation (InvalidArgument), as the real SDK does.
// - Its operations must be called on the UI thread it is given (DesktopUiThread, the engine's main
//   thread inside RunOnUiThread), as a phone's SDK must: a call anywhere else is written to the
//   log as an error and throws std::logic_error. A callback that would run on another thread than
//   the engine's main thread (an executor drained elsewhere) throws instead of calling the app.
// - No callback is posted once the timer is stopped; the app stops it before the scene whose
//   components listen goes.
// Thread-safe.
#include <functional>
#include <memory>

#include "engine/DelayTimer.h"
#include "platform/IUnityAdsSdk.h"
#include "platform/standins/DesktopUiThread.h"
#include "platform/standins/TestModeAdScreen.h"

namespace Platform {

class TestModeUnityAdsSdk : public IUnityAdsSdk {
public:
    // `ui` must outlive the SDK.
    TestModeUnityAdsSdk(TestModeAdOptions options, Engine::DelayTimer& timer,
                        const DesktopUiThread& ui);
    ~TestModeUnityAdsSdk() override;
    TestModeUnityAdsSdk(const TestModeUnityAdsSdk&) = delete;
    TestModeUnityAdsSdk& operator=(const TestModeUnityAdsSdk&) = delete;

    void Initialize(const std::string& gameId, bool testMode,
                    IUnityAdsInitializationListener* listener) override;
    void SetMetaData(const UnityAdsMetaData& metaData) override;
    bool IsInitialized() const override;
    void Load(const std::string& placementId, IUnityAdsLoadListener* listener) override;
    void Show(const std::string& placementId, IUnityAdsShowListener* listener) override;
    void SetBannerPosition(UnityBannerPosition position) override;
    void LoadBanner(const std::string& placementId, UnityBannerLoadOptions options) override;
    void ShowBanner(const std::string& placementId) override;
    void HideBanner() override;
    void RunOnUiThread(std::function<void()> action) override;

    TestModeAdScreen Screen() const;
    // The close control of the full-screen ad; false when none is on screen.
    bool CloseFullScreenAd();
    // The last consent texts sent, by category ("gdpr", "privacy"); empty when none was sent.
    std::string Consent(const std::string& category) const;

    struct Core;

private:
    std::shared_ptr<Core> _core;
};

}  // namespace Platform
