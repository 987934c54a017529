#pragma once
// The network of a run that reaches nothing outside this process (the layout check): HTTP and
// both ad SDKs take every request and never answer it. Nothing is sent anywhere, no thread is
// started and no callback is ever made, so a scene on them stays where it is before any answer:
// downloads in progress, ads not loaded, the SDKs not initialised.
//
// A request is in progress until it is aborted; an abort ends it in ConnectionError with
// "Request aborted", as a real abort does. Ad objects are made on request and do nothing; a full-
// screen ad is never loaded. The run has one thread, which is its UI thread too: actions handed to
// RunOnUiThread run at once. Actions handed to RunOnMainThread are dropped: only answers post
// them, and none comes.
#include <memory>
#include <string>

#include "platform/IAdmobSdk.h"
#include "platform/IHttpRequest.h"
#include "platform/IUnityAdsSdk.h"

namespace Platform {

class UnansweredHttpClient : public IHttpClient {
public:
    std::shared_ptr<IHttpRequest> Get(const std::string& location) override;
    // Nothing was ever written, so there is nothing to remove.
    void RemoveLeftovers(const std::string&) override {}
};

class UnansweredAdmobSdk : public IAdmobSdk {
public:
    void Initialize(std::function<void()>) override {}
    std::shared_ptr<IAdmobBannerView> CreateBannerView(const std::string& unitId, AdmobAdSize size,
                                                       AdmobAdPosition position) override;
    std::shared_ptr<IAdmobInterstitialAd> CreateInterstitialAd(const std::string& unitId) override;
    std::shared_ptr<IAdmobRewardedAd> CreateRewardedAd(const std::string& unitId) override;
    std::shared_ptr<IAdmobNativeAdLoader> CreateNativeAdLoader(const std::string& unitId) override;
    void RunOnUiThread(std::function<void()> action) override { action(); }
    void RunOnMainThread(std::function<void()>) override {}
};

class UnansweredUnityAdsSdk : public IUnityAdsSdk {
public:
    void Initialize(const std::string&, bool, IUnityAdsInitializationListener*) override {}
    void SetMetaData(const UnityAdsMetaData&) override {}
    bool IsInitialized() const override { return false; }
    void Load(const std::string&, IUnityAdsLoadListener*) override {}
    void Show(const std::string&, IUnityAdsShowListener*) override {}
    void SetBannerPosition(UnityBannerPosition) override {}
    void LoadBanner(const std::string&, UnityBannerLoadOptions) override {}
    void ShowBanner(const std::string&) override {}
    void HideBanner() override {}
    void RunOnUiThread(std::function<void()> action) override { action(); }
};

}  // namespace Platform
