#pragma once
// The AdMob interstitial. One SDK object, made by Initialize, is loaded again after every result.
// The scaled time stands still (time scale 0) from the show until the result is delivered.
//
// Threads: the SDK raises the ad's events on its own thread; the handlers only queue the result on
// the SDK's main-thread executor (or write the log line of a failed load). The callback, the time
// scale and the next load happen on the main thread during the next frame. The ad's loads and
// shows go through the SDK's UI-thread executor.
//
// Results: Watched when the ad is closed; NotReady, before ShowAd returns, when nothing is loaded;
// Error when the SDK fails to show a loaded ad.
#include <memory>
#include <string>

#include "ads/IAds.h"
#include "platform/IAdmobSdk.h"

namespace AD::Settings {
class AdSettings;
}

namespace AD::Admob {

class InterAd : public IAds {
public:
    explicit InterAd(Settings::AdSettings& adSettings) : _adSettings(adSettings) {}
    ~InterAd() override;
    InterAd(const InterAd&) = delete;
    InterAd& operator=(const InterAd&) = delete;

    void Initialize(const std::string& workUnitId);
    void ShowAd(AdsResultAction resultAction) override;
    bool IsAdLoaded() const override;
    void LoadAd() override;

private:
    void BlockScreen();
    void UnblockScreen();
    void OnAdResult(AdsResult result);
    void _interstitialAd_OnAdClosed();
    void _interstitialAd_OnAdFailedToLoad(const Platform::OptionalAdmobLoadError& error);

    std::shared_ptr<Platform::IAdmobInterstitialAd> _interstitialAd;
    Settings::AdSettings& _adSettings;
    AdsResultAction _resultAction;
    // A show waits for its result; a second event of the same show (or a stray one) is dropped.
    // Main thread only.
    bool _isShowing = false;
    Base::ThreadSafeEvent<>::Id _closedHandler = 0;
    Base::ThreadSafeEvent<const Platform::OptionalAdmobLoadError&>::Id _failedToLoadHandler = 0;
    Base::ThreadSafeEvent<std::string>::Id _failedToShowHandler = 0;
};

}  // namespace AD::Admob
