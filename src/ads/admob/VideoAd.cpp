/*
 * Keeps one rewarded ad ready and turns its SDK events into a single result per show. LoadAd makes
 * the ad object, hooks the four handlers and then queues the load. ShowAd stores the caller's
 * action, and every outcome meets in OnAdResult, which delivers it and loads the next ad.
 */
#include "ads/admob/VideoAd.h"

#include "ads/settings/AdSettings.h"
#include "platform/Services.h"

namespace AD::Admob {

VideoAd::~VideoAd() { Unsubscribe(); }

// The ids belong to the ad now held, so this must run before _rewardedAd is replaced.
void VideoAd::Unsubscribe() {
    if (!_rewardedAd) return;
    _rewardedAd->OnUserEarnedReward.Remove(_rewardHandler);
    _rewardedAd->OnAdFailedToLoad.Remove(_failedToLoadHandler);
    _rewardedAd->OnAdClosed.Remove(_closedHandler);
    _rewardedAd->OnAdFailedToShow.Remove(_failedToShowHandler);
}

void VideoAd::Initialize(const std::string& workUnitId) {
    _admobId = workUnitId;
    LoadAd();
}

void VideoAd::LoadAd() {
    if (!_admobId || !_adSettings.AdmobSettings().IsEnabled()) return;
    Unsubscribe();
    _rewardedAd = _adSettings.Services().admob.CreateRewardedAd(*_admobId);
    _rewardHandler = _rewardedAd->OnUserEarnedReward.Add([this] { HandleUserEarnedReward(); });
    _failedToLoadHandler =
        _rewardedAd->OnAdFailedToLoad.Add([this](const Platform::OptionalAdmobLoadError& error) {
            _rewardedAd_OnAdFailedToLoad(error);
        });
    _closedHandler = _rewardedAd->OnAdClosed.Add([this] { OnAdResult(AdsResult::NotReady); });
    _failedToShowHandler = _rewardedAd->OnAdFailedToShow.Add(
        [this](const std::string&) { OnAdResult(AdsResult::Error); });
    // The queued action shares ownership of the ad, so the ad outlives a replacement made before
    // the action runs.
    _adSettings.Services().admob.RunOnUiThread(
        [ad = _rewardedAd, request = _adSettings.AdmobSettings().GetBuildedRequest()] {
            ad->LoadAd(request);
        });
}

bool VideoAd::IsAdLoaded() const { return _rewardedAd && _rewardedAd->IsLoaded(); }

void VideoAd::ShowAd(AdsResultAction resultAction) {
    _resultAction = resultAction;
    // Set before the loaded check, because OnAdResult's queued action drops a result while this is
    // false.
    _isShowing = true;
    if (IsAdLoaded()) {
        _adSettings.Services().admob.RunOnUiThread([ad = _rewardedAd] { ad->Show(); });
    } else {
        OnAdResult(AdsResult::NotReady);
    }
}

// On the SDK's thread, or on the main thread from ShowAd: either way the result is delivered by
// the main-thread executor during the next frame.
void VideoAd::OnAdResult(AdsResult result) {
    _adSettings.Services().admob.RunOnMainThread([this, result] {
        // After a reward, Watched clears the flag, so the NotReady queued by the close stops here.
        if (!_isShowing) return;
        _isShowing = false;
        auto action = std::exchange(_resultAction, nullptr);
        if (action) action(result);
        LoadAd();
    });
}

void VideoAd::HandleUserEarnedReward() { OnAdResult(AdsResult::Watched); }

// A failed load is only logged; the next ShowAd gets NotReady, whose delivery loads again.
void VideoAd::_rewardedAd_OnAdFailedToLoad(const Platform::OptionalAdmobLoadError& error) {
    _adSettings.Services().log.Info("rewardedAd loadAdError Message is " +
                                    (error ? error->message : std::string()));
}

}  // namespace AD::Admob
