/*
 * Plays an ad and passes its result to the action given to ShowAd. OnUnityAdsShowStart stops the
 * time scale; the completion and failure callbacks set it back to 1 after OnAdResult has run the
 * action and called LoadAd. The load callbacks keep _isAdLoaded, by which ShowAd chooses between
 * Show and an immediate NotReady.
 */
#include "ads/unity_ads/VideoAd.h"

#include "ads/settings/AdSettings.h"
#include "engine/Scene.h"
#include "platform/Services.h"

namespace AD::UnityAds {

void VideoAd::LoadAd() {
    auto& sdk = _adSettings.Services().unityAds;
    if (!sdk.IsInitialized() || !_adSettings.UnityAdsSettings().IsEnabled()) return;
    // A load in progress counts as no ad; the early return above leaves the flag as it was.
    _isAdLoaded = false;
    _adSettings.Services().log.Info(std::string("Loading Ad: ") + ADUnitId);
    sdk.RunOnUiThread([&sdk, this] { sdk.Load(ADUnitId, this); });
}

void VideoAd::ShowAd(AdsResultAction resultAction) {
    _resultAction = std::move(resultAction);
    if (_isAdLoaded) {
        // The time scale waits for the show to start.
        Show();
    } else {
        OnAdResult(AdsResult::NotReady);
    }
}

void VideoAd::Show() {
    auto& sdk = _adSettings.Services().unityAds;
    sdk.RunOnUiThread([&sdk, this] { sdk.Show(ADUnitId, this); });
}

void VideoAd::OnAdResult(AdsResult result) {
    // Taken out of the member first, so that an action calling ShowAd can store its successor
    // without losing it.
    auto action = std::exchange(_resultAction, nullptr);
    if (action) action(result);
    LoadAd();
}

void VideoAd::SetTimeScale(float scale) { _adSettings.GetScene().GetTime().SetTimeScale(scale); }

void VideoAd::OnUnityAdsAdLoaded(const std::string&) { _isAdLoaded = true; }

void VideoAd::OnUnityAdsFailedToLoad(const std::string&, Platform::UnityAdsLoadError,
                                     const std::string&) {
    _isAdLoaded = false;
}

void VideoAd::OnUnityAdsShowFailure(const std::string&, Platform::UnityAdsShowError,
                                    const std::string&) {
    _adSettings.Services().log.Info("VideoAd OnUnityAdsShowFailure");
    OnAdResult(AdsResult::NotReady);
    // A show can fail after it started and stopped the time; the app must not stay frozen.
    SetTimeScale(1);
}

void VideoAd::OnUnityAdsShowStart(const std::string&) {
    _adSettings.Services().log.Info("VideoAd OnUnityAdsShowStart");
    SetTimeScale(0);
}

void VideoAd::OnUnityAdsShowClick(const std::string&) {}

void VideoAd::OnUnityAdsShowComplete(const std::string&, Platform::UnityAdsShowCompletionState) {
    _adSettings.Services().log.Info("VideoAd OnUnityAdsShowComplete");
    OnAdResult(AdsResult::Watched);
    // Comes after the action, which therefore runs before the time is restored; a scale set by the
    // action is replaced by 1.
    SetTimeScale(1);
}

}  // namespace AD::UnityAds
