#pragma once
// The AdMob rewarded ad. Every load makes a new SDK object (the previous one is dropped and no
// longer heard); the time scale is left alone.
//
// Threads: as InterAd, every result goes through the SDK's main-thread executor, and every load
// and show through its UI-thread executor.
//
// Results, all delivered during a later frame: Watched when the reward is earned; NotReady when
// nothing is loaded, and when the user closes the ad before earning the reward; Error when the
// SDK fails to show a loaded ad. One result per show: the close that follows a reward adds none.
#include <memory>
#include <optional>
#include <string>

#include "ads/IAds.h"
#include "platform/IAdmobSdk.h"

namespace AD::Settings {
class AdSettings;
}

namespace AD::Admob {

class VideoAd : public IAds {
public:
    explicit VideoAd(Settings::AdSettings& adSettings) : _adSettings(adSettings) {}
    ~VideoAd() override;
    VideoAd(const VideoAd&) = delete;
    VideoAd& operator=(const VideoAd&) = delete;

    void Initialize(const std::string& workUnitId);
    void ShowAd(AdsResultAction resultAction) override;
    bool IsAdLoaded() const override;
    void LoadAd() override;

private:
    void OnAdResult(AdsResult result);
    void HandleUserEarnedReward();
    void _rewardedAd_OnAdFailedToLoad(const Platform::OptionalAdmobLoadError& error);
    void Unsubscribe();

    std::shared_ptr<Platform::IAdmobRewardedAd> _rewardedAd;
    Settings::AdSettings& _adSettings;
    AdsResultAction _resultAction;
    std::optional<std::string> _admobId;
    bool _isShowing = false;  // main thread only; see InterAd
    Base::ThreadSafeEvent<>::Id _rewardHandler = 0;
    Base::ThreadSafeEvent<const Platform::OptionalAdmobLoadError&>::Id _failedToLoadHandler = 0;
    Base::ThreadSafeEvent<>::Id _closedHandler = 0;
    Base::ThreadSafeEvent<std::string>::Id _failedToShowHandler = 0;
};

}  // namespace AD::Admob
