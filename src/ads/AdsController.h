#pragma once
// The scene component through which the rest of the app uses advertising. On creation it builds
// one mediation per format; StartLoadingAds fetches the AdMob keys and starts both networks:
// AdMob's formats are initialised when the keys have been loaded, the Unity Ads formats when that
// SDK reports ready. The networks are started once: a later StartLoadingAds does nothing.
#include <memory>
#include <vector>

#include "ads/BannerAdMediation.h"
#include "ads/FullScreenAdMediation.h"
#include "ads/IAdsController.h"
#include "ads/NativeAdMediation.h"
#include "engine/Component.h"
#include "engine/Event.h"

namespace AD::Settings {
class AdSettings;
struct AdmobKeys;
}  // namespace AD::Settings

namespace AD {

class AdsController : public Engine::ComponentOf<AdsController>, public IAdsController {
public:
    // Scene data.
    Settings::AdSettings* adSettings = nullptr;
    std::vector<Admob::NativeComponentsContainer> nativeGameObjects;
    // What creation holds adSettings to (and the scene loader before it): "" when it is fine.
    static std::string AdSettingsProblem(Settings::AdSettings* adSettings);

    AdsController() = default;
    // A copy takes the scene data; it builds its own mediations when it is created.
    AdsController(const AdsController& other);

    void StartLoadingAds() override;
    // Whether the interstitial mediation has an ad loaded; the cool-down is not considered.
    bool IsInterAdLoaded() const override;
    void ShowInterAd(AdsResultAction resultAction) override;
    void ShowVideoAd(AdsResultAction resultAction);
    bool NeedShowConsentPage() const override;

    // The mediations, for the app's drawing of test ads and for tests.
    const BannerAdMediation& BannerAd() const { return *_bannerAd; }
    const InterAdMediation& InterAd() const { return *_interAd; }
    const VideoAdMediation& VideoAd() const { return *_videoAd; }
    const NativeAdMediation& NativeAd() const { return *_nativeAd; }

    void ListReferences(Engine::References& refs) override;

protected:
    void OnCreate() override;

private:
    void InitializeAdmob(const Settings::AdmobKeys& admobKeys);
    void InitializeUnityAds();

    std::unique_ptr<BannerAdMediation> _bannerAd;
    std::unique_ptr<InterAdMediation> _interAd;
    std::unique_ptr<VideoAdMediation> _videoAd;
    std::unique_ptr<NativeAdMediation> _nativeAd;
    Engine::HandlerId _keysHandler = 0;
    Engine::HandlerId _unityReadyHandler = 0;
    bool _started = false;
};

}  // namespace AD
