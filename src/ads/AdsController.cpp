/*
 * Connects the scene's ad settings to one mediation per ad format and forwards the app's show
 * requests to them. Creation builds the mediations, so it must precede every other use. Starting
 * then subscribes to two independent events, AdMob keys loaded and Unity Ads ready, and each
 * handler initialises its formats and unsubscribes itself. The two networks can therefore become
 * ready in either order.
 */
#include "ads/AdsController.h"

#include <stdexcept>

#include "ads/RunDetached.h"
#include "ads/settings/AdSettings.h"
#include "engine/References.h"
#include "engine/Scene.h"
#include "platform/Services.h"

namespace AD {

// The mediations are held by unique_ptr and cannot be copied. The handler ids and the started flag
// also keep their defaults, so a copy can be started on its own.
AdsController::AdsController(const AdsController& other)
    : ComponentOf(other),
      adSettings(other.adSettings),
      nativeGameObjects(other.nativeGameObjects) {}

void AdsController::ListReferences(Engine::References& refs) {
    refs(adSettings, nativeGameObjects);
}

std::string AdsController::AdSettingsProblem(Settings::AdSettings* adSettings) {
    return adSettings ? std::string() : "adSettings names no AdSettings; every ad format needs one";
}

void AdsController::OnCreate() {
    // Must come first, because each constructor call below dereferences adSettings.
    if (const std::string problem = AdSettingsProblem(adSettings); !problem.empty())
        throw std::logic_error("AdsController on '" + Object().Path() + "': " + problem);
    _bannerAd = std::make_unique<BannerAdMediation>(*adSettings);
    _interAd = std::make_unique<InterAdMediation>(*adSettings);
    _videoAd = std::make_unique<VideoAdMediation>(*adSettings);
    _nativeAd = std::make_unique<NativeAdMediation>(*adSettings, nativeGameObjects);
}

void AdsController::StartLoadingAds() {
    // The loading screen that starts the ads can be shown again (the consent page brought back
    // from the side menu); a second start would initialise the networks again and add banners.
    if (_started) return;
    _started = true;
    auto& admob = adSettings->AdmobSettings();
    // Subscribed before the load starts, so that even a load that ends at once finds its handler.
    _keysHandler = admob.OnLoadActualKeysEnd.Add(
        [this](const Settings::AdmobKeys& keys) { InitializeAdmob(keys); });
    RunDetached(GetScene(), admob.LoadActualKeys());
    auto& unity = adSettings->UnityAdsSettings();
    _unityReadyHandler = unity.OnInitializeComplete.Add([this] { InitializeUnityAds(); });
    unity.StartLoadingAds(adSettings->IsTestAds());
}

void AdsController::InitializeAdmob(const Settings::AdmobKeys& admobKeys) {
    auto& admob = Services().admob;
    // The completion callback is empty: the formats below get their identifiers without waiting
    // for it.
    admob.RunOnUiThread([&admob] { admob.Initialize([] {}); });
    _bannerAd->InitializeAdmob(admobKeys.BannerId);
    _interAd->InitializeAdmob(admobKeys.InterstitialAdId);
    _videoAd->InitializeAdmob(admobKeys.RewardedAdId);
    _nativeAd->InitializeAdmob(admobKeys.NativeAdId);
    // Removed so that a later load of keys does not initialise the formats a second time.
    adSettings->AdmobSettings().OnLoadActualKeysEnd.Remove(_keysHandler);
}

// The native format is left out here; it is set up with AdMob only.
void AdsController::InitializeUnityAds() {
    _bannerAd->InitializeUnityAds();
    _interAd->InitializeUnityAds();
    _videoAd->InitializeUnityAds();
    adSettings->UnityAdsSettings().OnInitializeComplete.Remove(_unityReadyHandler);
}

bool AdsController::IsInterAdLoaded() const { return _interAd->IsAdLoaded(); }

void AdsController::ShowInterAd(AdsResultAction resultAction) {
    _interAd->ShowAd(std::move(resultAction));
}

void AdsController::ShowVideoAd(AdsResultAction resultAction) {
    _videoAd->ShowAd(std::move(resultAction));
}

// One network asking for consent is enough to show the page.
bool AdsController::NeedShowConsentPage() const {
    return adSettings->AdmobSettings().NeedShowConsentPage() ||
           adSettings->UnityAdsSettings().NeedShowConsentPage();
}

}  // namespace AD
