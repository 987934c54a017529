/*
 * Loads and shows one Unity ad placement, holding the scene's time scale at 0 from the show
 * request until the result. ShowAd stores the caller's action; the SDK's show callbacks, or a
 * missing ad, lead to OnAdResult, which restores the time, runs the action and asks for the next
 * ad. The load callbacks keep _isAdLoaded, which decides whether ShowAd goes to the SDK.
 */
#include "ads/unity_ads/InterAd.h"

#include "ads/settings/AdSettings.h"
#include "engine/Scene.h"
#include "platform/Services.h"

namespace AD::UnityAds {

void InterAd::LoadAd() {
    auto& sdk = _adSettings.Services().unityAds;
    if (!sdk.IsInitialized() || !_adSettings.UnityAdsSettings().IsEnabled()) return;
    // Cleared before the request, so ShowAd answers NotReady until OnUnityAdsAdLoaded sets it
    // again.
    _isAdLoaded = false;
    _adSettings.Services().log.Info(std::string("Loading Ad: ") + ADUnitId);
    sdk.RunOnUiThread([&sdk, this] { sdk.Load(ADUnitId, this); });
}

void InterAd::ShowAd(AdsResultAction resultAction) {
    _resultAction = std::move(resultAction);
    if (!_isAdLoaded) {
        OnAdResult(AdsResult::NotReady);
        return;
    }
    BlockScreen();
    Show();
}

void InterAd::Show() {
    auto& sdk = _adSettings.Services().unityAds;
    sdk.RunOnUiThread([&sdk, this] { sdk.Show(ADUnitId, this); });
}

void InterAd::OnAdResult(AdsResult result) {
    _adSettings.Services().log.Info(std::string("InterAd Unityads ") + ToString(result));
    UnblockScreen();
    // Emptied before the call, so a stored action runs at most once, and an action that calls
    // ShowAd keeps the new one it stores.
    auto action = std::exchange(_resultAction, nullptr);
    if (action) action(result);
    LoadAd();
}

void InterAd::BlockScreen() { _adSettings.GetScene().GetTime().SetTimeScale(0); }

void InterAd::UnblockScreen() { _adSettings.GetScene().GetTime().SetTimeScale(1); }

void InterAd::OnUnityAdsAdLoaded(const std::string&) { _isAdLoaded = true; }

void InterAd::OnUnityAdsFailedToLoad(const std::string&, Platform::UnityAdsLoadError,
                                     const std::string&) {
    _isAdLoaded = false;
}

void InterAd::OnUnityAdsShowFailure(const std::string&, Platform::UnityAdsShowError error,
                                    const std::string& message) {
    _adSettings.Services().log.Info(std::string("InterAd OnUnityAdsShowFailure ") +
                                    Platform::ToString(error) + " " + message);
    OnAdResult(AdsResult::Error);
}

void InterAd::OnUnityAdsShowStart(const std::string&) {}

void InterAd::OnUnityAdsShowClick(const std::string&) {}

void InterAd::OnUnityAdsShowComplete(const std::string&, Platform::UnityAdsShowCompletionState) {
    OnAdResult(AdsResult::Watched);
}

}  // namespace AD::UnityAds
