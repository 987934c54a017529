/*
 * Drives one AdMob banner view from creation to its first load, then leaves its visibility to
 * whoever handles OnLoadedEvent. SDK events arrive through two handlers, and calls to the view
 * leave through OnUiThread.
 */
#include "ads/admob/BannerAd.h"

#include "ads/settings/AdSettings.h"
#include "platform/Services.h"

namespace AD::Admob {

BannerAd::~BannerAd() {
    // Without Initialize there is no view and no handler to remove.
    if (!_bannerAd) return;
    _bannerAd->OnAdLoaded.Remove(_loadedHandler);
    _bannerAd->OnAdFailedToLoad.Remove(_failedHandler);
}

void BannerAd::Initialize(const std::string& workUnitId) {
    _bannerAd = _adSettings.Services().admob.CreateBannerView(
        workUnitId, Platform::kAdmobStandardBanner, Platform::AdmobAdPosition::Bottom);
    _loadedHandler = _bannerAd->OnAdLoaded.Add([this] { BannerAdOnAdLoaded(); });
    _failedHandler = _bannerAd->OnAdFailedToLoad.Add(
        [this](const Platform::OptionalAdmobLoadError& error) { BannerAdOnAdFailedToLoad(error); });
    LoadAd();
}

void BannerAd::LoadAd() {
    if (!_adSettings.AdmobSettings().IsEnabled()) return;
    // The lambda holds the view itself, not this, so a queued call does not depend on the adapter
    // still existing.
    OnUiThread([view = _bannerAd, request = _adSettings.AdmobSettings().GetBuildedRequest()] {
        view->LoadAd(request);
    });
}

void BannerAd::OnUiThread(std::function<void()> call) {
    _adSettings.Services().admob.RunOnUiThread(std::move(call));
}

// On the SDK's thread.
void BannerAd::BannerAdOnAdLoaded() {
    // Hide is queued before the event because a listener may call Show at once; the reverse order
    // would leave the chosen banner hidden.
    Hide();
    OnLoadedEvent.Raise(this);
    // Without this, a refresh would hide the banner already on screen.
    _bannerAd->OnAdLoaded.Remove(_loadedHandler);
}

// On the SDK's thread.
void BannerAd::BannerAdOnAdFailedToLoad(const Platform::OptionalAdmobLoadError& error) {
    _adSettings.Services().log.Info("bannerAd loadAdError Message is " +
                                    (error ? error->message : std::string()));
}

void BannerAd::Show() {
    OnUiThread([view = _bannerAd] { view->Show(); });
}

void BannerAd::Hide() {
    OnUiThread([view = _bannerAd] { view->Hide(); });
}

}  // namespace AD::Admob
