#pragma once
// The Unity Ads rewarded video of placement "Rewarded_Android": its own load and show listener,
// with its own loaded flag. The scaled time stands still from the show's start to its end. Main
// thread only: the SDK hands its callbacks to the main thread. Loads and shows go through the
// SDK's UI-thread executor.
//
// Results: Watched when the show completes (skipped or not); NotReady when the show fails, and
// before ShowAd returns when nothing is loaded. Each result is followed by a new load.
#include "ads/IAds.h"
#include "platform/IUnityAdsSdk.h"

namespace AD::Settings {
class AdSettings;
}

namespace AD::UnityAds {

class VideoAd : public IAds,
                public Platform::IUnityAdsLoadListener,
                public Platform::IUnityAdsShowListener {
public:
    static constexpr const char* ADUnitId = "Rewarded_Android";

    explicit VideoAd(Settings::AdSettings& adSettings) : _adSettings(adSettings) {}
    VideoAd(const VideoAd&) = delete;
    VideoAd& operator=(const VideoAd&) = delete;

    void LoadAd() override;
    void ShowAd(AdsResultAction resultAction) override;
    bool IsAdLoaded() const override { return _isAdLoaded; }

    void OnUnityAdsAdLoaded(const std::string& placementId) override;
    void OnUnityAdsFailedToLoad(const std::string& placementId, Platform::UnityAdsLoadError error,
                                const std::string& message) override;
    void OnUnityAdsShowFailure(const std::string& placementId, Platform::UnityAdsShowError error,
                               const std::string& message) override;
    void OnUnityAdsShowStart(const std::string& placementId) override;
    void OnUnityAdsShowClick(const std::string& placementId) override;
    void OnUnityAdsShowComplete(const std::string& placementId,
                                Platform::UnityAdsShowCompletionState state) override;

private:
    void Show();
    void OnAdResult(AdsResult result);
    void SetTimeScale(float scale);

    Settings::AdSettings& _adSettings;
    bool _isAdLoaded = false;
    AdsResultAction _resultAction;
};

}  // namespace AD::UnityAds
