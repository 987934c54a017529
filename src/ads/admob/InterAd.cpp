/*
 * Runs one interstitial object through a repeating cycle of load, show, result and next load.
 * ShowAd stores the callback and freezes time; the closed and failed-to-show events both end in
 * OnAdResult, which undoes the freeze, reports and loads again. _isShowing ties the two halves
 * together, so one show yields one result.
 */
#include "ads/admob/InterAd.h"

#include "ads/settings/AdSettings.h"
#include "engine/Scene.h"
#include "platform/Services.h"

namespace AD::Admob {

InterAd::~InterAd() {
    if (!_interstitialAd) return;
    _interstitialAd->OnAdClosed.Remove(_closedHandler);
    _interstitialAd->OnAdFailedToLoad.Remove(_failedToLoadHandler);
    _interstitialAd->OnAdFailedToShow.Remove(_failedToShowHandler);
}

void InterAd::Initialize(const std::string& workUnitId) {
    _interstitialAd = _adSettings.Services().admob.CreateInterstitialAd(workUnitId);
    _closedHandler = _interstitialAd->OnAdClosed.Add([this] { _interstitialAd_OnAdClosed(); });
    _failedToLoadHandler = _interstitialAd->OnAdFailedToLoad.Add(
        [this](const Platform::OptionalAdmobLoadError& error) {
            _interstitialAd_OnAdFailedToLoad(error);
        });
    _failedToShowHandler = _interstitialAd->OnAdFailedToShow.Add(
        [this](const std::string&) { OnAdResult(AdsResult::Error); });
    LoadAd();
}

void InterAd::LoadAd() {
    // The ad is null until Initialize, so an early request does nothing.
    if (_interstitialAd && _adSettings.AdmobSettings().IsEnabled()) {
        _adSettings.Services().admob.RunOnUiThread(
            [ad = _interstitialAd, request = _adSettings.AdmobSettings().GetBuildedRequest()] {
                ad->LoadAd(request);
            });
    }
}

bool InterAd::IsAdLoaded() const { return _interstitialAd && _interstitialAd->IsLoaded(); }

void InterAd::ShowAd(AdsResultAction resultAction) {
    _resultAction = resultAction;
    if (IsAdLoaded()) {
        BlockScreen();
        _isShowing = true;
        _adSettings.Services().admob.RunOnUiThread([ad = _interstitialAd] { ad->Show(); });
    } else {
        // Nothing was frozen on this path, so the callback runs directly. The load that follows
        // also gives an earlier failed load another try.
        if (resultAction) resultAction(AdsResult::NotReady);
        LoadAd();
    }
}

void InterAd::BlockScreen() { _adSettings.GetScene().GetTime().SetTimeScale(0); }

void InterAd::UnblockScreen() { _adSettings.GetScene().GetTime().SetTimeScale(1); }

// On the SDK's thread: only the hand-over to the main thread happens here.
void InterAd::OnAdResult(AdsResult result) {
    _adSettings.Services().admob.RunOnMainThread([this, result] {
        // For example, a close event after a failed show finds the flag already false, so the
        // callback is not called twice and time is not touched.
        if (!_isShowing) return;
        _isShowing = false;
        // Time runs again and the flag is down before the callback, so a show started inside it is
        // not undone by this result.
        UnblockScreen();
        // Cleared before the call, so that a callback that shows again keeps its own callback.
        auto action = std::exchange(_resultAction, nullptr);
        if (action) action(result);
        LoadAd();
    });
}

void InterAd::_interstitialAd_OnAdClosed() { OnAdResult(AdsResult::Watched); }

// Only logs: _isShowing and the callback belong to a show, not to a load.
void InterAd::_interstitialAd_OnAdFailedToLoad(const Platform::OptionalAdmobLoadError& error) {
    _adSettings.Services().log.Info("interstitialAd FailedToLoadError Message is " +
                                    (error ? error->message : std::string()));
}

}  // namespace AD::Admob
