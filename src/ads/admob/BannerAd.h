#pragma once
// The AdMob banner: a banner view of the SDK's standard size at the bottom of the screen. It hides
// itself on its first load and raises OnLoadedEvent once, on the SDK's thread; later loads of the
// same view (refreshes) raise nothing. Every call of the view (load, show, hide) goes through the
// SDK's UI-thread executor, in the order asked.
#include <functional>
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
    // Thread-safe: the banner mediation may call them on the SDK's thread. They hand the call to
    // the UI thread, where it runs after the calls asked before it.
    void Show() override;
    void Hide() override;

private:
    void LoadAd();
    void OnUiThread(std::function<void()> call);
    void BannerAdOnAdLoaded();
    void BannerAdOnAdFailedToLoad(const Platform::OptionalAdmobLoadError& error);

    std::shared_ptr<Platform::IAdmobBannerView> _bannerAd;
    Settings::AdSettings& _adSettings;
    Base::ThreadSafeEvent<>::Id _loadedHandler = 0;
    Base::ThreadSafeEvent<const Platform::OptionalAdmobLoadError&>::Id _failedHandler = 0;
};

}  // namespace AD::Admob
