#include "ads/BannerAdMediation.h"

#include "ads/admob/BannerAd.h"
#include "ads/unity_ads/BannerAd.h"

namespace AD {

void BannerAdMediation::InitializeAdmob(const std::string& workUnitId) {
    auto banner = std::make_unique<Admob::BannerAd>(_adSettings);
    auto& adapter = *banner;
    _banners.push_back(std::move(banner));
    // The SDK may report the load on its own thread as soon as it is requested, so the mediation
    // listens before the request: a load reported before that would be lost.
    Listen(adapter);
    adapter.Initialize(workUnitId);
}

void BannerAdMediation::InitializeUnityAds() {
    auto banner = std::make_unique<UnityAds::BannerAd>(_adSettings);
    auto& adapter = *banner;
    _banners.push_back(std::move(banner));
    adapter.LoadAd();
    Listen(adapter);
}

void BannerAdMediation::Listen(IBanner& banner) {
    // The handler needs its own id to remove itself; the id is set before any load can report.
    auto id = std::make_shared<Base::ThreadSafeEvent<IBanner*>::Id>(0);
    *id = banner.OnLoadedEvent.Add(
        [this, id](IBanner* loaded) { InitializeFirstLoadedBanner(loaded, *id); });
}

void BannerAdMediation::InitializeFirstLoadedBanner(IBanner* firstLoadedBanner,
                                                    Base::ThreadSafeEvent<IBanner*>::Id handler) {
    firstLoadedBanner->OnLoadedEvent.Remove(handler);
    {
        std::lock_guard lock(_mutex);
        if (_firstLoadedBanner) return;
        _firstLoadedBanner = firstLoadedBanner;
    }
    firstLoadedBanner->Show();
}

IBanner* BannerAdMediation::FirstLoadedBanner() const {
    std::lock_guard lock(_mutex);
    return _firstLoadedBanner;
}

}  // namespace AD
