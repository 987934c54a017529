#pragma once
// The AdMob banner: a banner view of the SDK's standard size at the bottom of the screen. It hides
// itself on its first load and raises OnLoadedEvent once, on the SDK's thread; later loads of the
// same view (refreshes) raise nothing.
#include <memory>
#include <string>

#include "ads/IBanner.h"
#include "platform/IAdmobSdk.h"

namespace AD::Settings {
class AdSettings;
}

namespace AD::Admob {

class BannerAd : public IBanner {
public:
    explicit BannerAd(Settings::AdSettings& adSettings) : _adSettings(adSettings) {}
    ~BannerAd() override;
    BannerAd(const BannerAd&) = delete;
    BannerAd& operator=(const BannerAd&) = delete;

    // Creates the view and requests its first banner.
    void Initialize(const std::string& workUnitId);
    // Thread-safe, as the SDK's view is: the banner mediation may call them on the SDK's thread.
    void Show() override;
    void Hide() override;

private:
    void LoadAd();
    void BannerAdOnAdLoaded();
    void BannerAdOnAdFailedToLoad(const Platform::OptionalAdmobLoadError& error);

    std::shared_ptr<Platform::IAdmobBannerView> _bannerAd;
    Settings::AdSettings& _adSettings;
    Base::ThreadSafeEvent<>::Id _loadedHandler = 0;
    Base::ThreadSafeEvent<const Platform::OptionalAdmobLoadError&>::Id _failedHandler = 0;
};

}  // namespace AD::Admob
