#pragma once
// The Unity Ads banner of placement "Banner_Android", at the bottom centre. It hides itself when
// it loads and raises OnLoadedEvent each time the SDK reports it loaded (on the main thread, where
// the SDK calls the banner's callbacks). Its calls of the SDK go through the SDK's UI-thread
// executor.
#include "ads/IBanner.h"

namespace AD::Settings {
class AdSettings;
}

namespace AD::UnityAds {

class BannerAd : public IBanner {
public:
    static constexpr const char* AdUnitId = "Banner_Android";

    explicit BannerAd(Settings::AdSettings& adSettings) : _adSettings(adSettings) {}
    BannerAd(const BannerAd&) = delete;
    BannerAd& operator=(const BannerAd&) = delete;

    // Requests the banner once the SDK is ready and the network enabled; otherwise nothing.
    void LoadAd();
    void Show() override;
    void Hide() override;

private:
    void OnBannerLoaded();
    void OnBannerFailedToLoad(const std::string& message);

    Settings::AdSettings& _adSettings;
};

}  // namespace AD::UnityAds
