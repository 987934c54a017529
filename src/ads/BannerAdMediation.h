#pragma once
// The banner format: whichever network's banner reports loaded first is shown, for the rest of
// the run; a later banner stays loaded and hidden. No network is preferred and nothing is retried.
//
// Threads: the AdMob banner reports on the SDK's thread and the Unity Ads banner on the main
// thread, possibly at the same moment. The choice of the first banner takes one notification at a
// time under a lock, so exactly one banner is chosen and shown; Show runs outside the lock, on
// the reporting thread.
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "ads/IBanner.h"

namespace AD::Settings {
class AdSettings;
}

namespace AD {

class BannerAdMediation {
public:
    explicit BannerAdMediation(Settings::AdSettings& adSettings) : _adSettings(adSettings) {}
    BannerAdMediation(const BannerAdMediation&) = delete;
    BannerAdMediation& operator=(const BannerAdMediation&) = delete;

    // Creates the AdMob banner, listens for its load, then requests it.
    void InitializeAdmob(const std::string& workUnitId);
    // Creates the Unity Ads banner, requests it and listens for its load.
    void InitializeUnityAds();

    // The banner that is shown, or nullptr. Thread-safe.
    IBanner* FirstLoadedBanner() const;

private:
    void InitializeFirstLoadedBanner(IBanner* firstLoadedBanner,
                                     Base::ThreadSafeEvent<IBanner*>::Id handler);
    void Listen(IBanner& banner);

    mutable std::mutex _mutex;
    IBanner* _firstLoadedBanner = nullptr;
    Settings::AdSettings& _adSettings;
    // The adapters live as long as the mediation; it looks at them only through their events.
    std::vector<std::unique_ptr<IBanner>> _banners;
};

}  // namespace AD
