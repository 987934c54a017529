#pragma once
// A scriptable AdMob SDK for tests. Nothing happens by itself: the test completes or fails a
// load, closes or fails a show, earns a reward or clicks a native ad on the objects the code made,
// and those calls raise the SDK's events on the calling thread. OnOtherThread runs such a call on
// a thread of its own, as the real SDK raises its events.
//
// RunOnMainThread posts to the main-thread executor the SDK is given when it is built (a test
// gives the one its scenes drain), as the app's SDKs post to the app's. RunOnUiThread runs on the
// desktop's UI thread (DesktopUiThread): at once on the thread that made the SDK, else posted to
// that executor. As the test-mode SDK, the fake refuses an operation (Initialize, LoadAd, Show,
// Hide, the Register*View calls) made outside the UI thread's work with std::logic_error.
//
// Every operation is thread-safe.
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

#include "engine/MainThreadExecutor.h"
#include "platform/IAdmobSdk.h"
#include "platform/standins/DesktopUiThread.h"

namespace Platform {

class FakeAdmobSdk : public IAdmobSdk {
public:
    explicit FakeAdmobSdk(Engine::MainThreadExecutor& mainThread)
        : _mainThread(mainThread), _uiThread(mainThread) {}

    class Banner : public IAdmobBannerView {
    public:
        Banner(std::string unitId, AdmobAdSize size, AdmobAdPosition position)
            : unitId(std::move(unitId)), size(size), position(position) {}
        const std::string unitId;
        const AdmobAdSize size;
        const AdmobAdPosition position;

        void LoadAd(const AdmobAdRequest& request) override;
        void Show() override;
        void Hide() override;

        std::vector<AdmobAdRequest> Loads() const;
        bool Visible() const;
        int ShowCount() const;
        int HideCount() const;
        void CompleteLoad() { OnAdLoaded.Raise(); }
        void FailLoad(OptionalAdmobLoadError error) { OnAdFailedToLoad.Raise(error); }

    private:
        mutable std::mutex _mutex;
        std::vector<AdmobAdRequest> _loads;
        bool _visible = true;  // a new banner view is on screen until hidden
        int _shows = 0;
        int _hides = 0;
    };

    // The state shared by the interstitial and the rewarded ad.
    class FullScreen {
    public:
        explicit FullScreen(std::string unitId) : unitId(std::move(unitId)) {}
        const std::string unitId;
        std::vector<AdmobAdRequest> Loads() const;
        int ShowCount() const;
        // Marks the ad loaded (the real SDK has no loaded event that the app uses).
        void CompleteLoad();

    protected:
        void RecordLoad(const AdmobAdRequest& request);
        bool Loaded() const;
        void RecordShow();

    private:
        mutable std::mutex _mutex;
        std::vector<AdmobAdRequest> _loads;
        bool _loaded = false;
        int _shows = 0;
    };

    class Interstitial : public IAdmobInterstitialAd, public FullScreen {
    public:
        using FullScreen::FullScreen;
        void LoadAd(const AdmobAdRequest& request) override { RecordLoad(request); }
        bool IsLoaded() const override { return Loaded(); }
        void Show() override { RecordShow(); }
        void FailLoad(OptionalAdmobLoadError error) { OnAdFailedToLoad.Raise(error); }
        void Close() { OnAdClosed.Raise(); }
        void FailShow(std::string message) { OnAdFailedToShow.Raise(std::move(message)); }
    };

    class Rewarded : public IAdmobRewardedAd, public FullScreen {
    public:
        using FullScreen::FullScreen;
        void LoadAd(const AdmobAdRequest& request) override { RecordLoad(request); }
        bool IsLoaded() const override { return Loaded(); }
        void Show() override { RecordShow(); }
        void FailLoad(OptionalAdmobLoadError error) { OnAdFailedToLoad.Raise(error); }
        void EarnReward() { OnUserEarnedReward.Raise(); }
        void Close() { OnAdClosed.Raise(); }
        void FailShow(std::string message) { OnAdFailedToShow.Raise(std::move(message)); }
    };

    // A native ad whose assets a test sets; it records the views registered with it.
    class NativeAd : public IAdmobNativeAd {
    public:
        std::string advertiser, body, headline, callToAction;
        AdmobTexturePtr icon, adChoicesLogo;
        std::vector<AdmobTexturePtr> images;

        std::string AdvertiserText() const override { return advertiser; }
        std::string BodyText() const override { return body; }
        std::string HeadlineText() const override { return headline; }
        std::string CallToActionText() const override { return callToAction; }
        AdmobTexturePtr IconTexture() const override { return icon; }
        std::vector<AdmobTexturePtr> ImageTextures() const override { return images; }
        AdmobTexturePtr AdChoicesLogoTexture() const override { return adChoicesLogo; }

        void RegisterAdvertiserTextView(Engine::GameObject* view) override {
            Record("advertiser", view);
        }
        void RegisterBodyTextView(Engine::GameObject* view) override { Record("body", view); }
        void RegisterHeadlineTextView(Engine::GameObject* view) override {
            Record("headline", view);
        }
        void RegisterCallToActionView(Engine::GameObject* view) override {
            Record("callToAction", view);
        }
        void RegisterIconImageView(Engine::GameObject* view) override { Record("icon", view); }
        void RegisterImageViews(const std::vector<Engine::GameObject*>& views) override;
        void RegisterAdChoicesLogoView(Engine::GameObject* view) override {
            Record("adChoicesLogo", view);
        }

        struct Registration {
            std::string asset;
            Engine::GameObject* view;
        };
        std::vector<Registration> Registrations() const;

    private:
        void Record(std::string asset, Engine::GameObject* view);
        mutable std::mutex _mutex;
        std::vector<Registration> _registrations;
    };

    class NativeLoader : public IAdmobNativeAdLoader {
    public:
        explicit NativeLoader(std::string unitId) : unitId(std::move(unitId)) {}
        const std::string unitId;
        void LoadAd(const AdmobAdRequest& request) override;
        std::vector<AdmobAdRequest> Loads() const;
        void CompleteLoad(AdmobNativeAdPtr ad) { OnNativeAdLoaded.Raise(this, std::move(ad)); }
        void Click() { OnNativeAdClicked.Raise(this); }
        void FailLoad(OptionalAdmobLoadError error) { OnAdFailedToLoad.Raise(this, error); }

    private:
        mutable std::mutex _mutex;
        std::vector<AdmobAdRequest> _loads;
    };

    void Initialize(std::function<void()> onComplete) override;
    std::shared_ptr<IAdmobBannerView> CreateBannerView(const std::string& unitId, AdmobAdSize size,
                                                       AdmobAdPosition position) override;
    std::shared_ptr<IAdmobInterstitialAd> CreateInterstitialAd(const std::string& unitId) override;
    std::shared_ptr<IAdmobRewardedAd> CreateRewardedAd(const std::string& unitId) override;
    std::shared_ptr<IAdmobNativeAdLoader> CreateNativeAdLoader(const std::string& unitId) override;
    void RunOnUiThread(std::function<void()> action) override;
    void RunOnMainThread(std::function<void()> action) override;

    int InitializeCalls() const;
    // Runs the completion callback of the last Initialize.
    void CompleteInitialization();
    std::vector<std::shared_ptr<Banner>> Banners() const;
    std::vector<std::shared_ptr<Interstitial>> Interstitials() const;
    std::vector<std::shared_ptr<Rewarded>> RewardedAds() const;
    std::vector<std::shared_ptr<NativeLoader>> NativeLoaders() const;

    // Runs action on a new thread and waits for it to end.
    static void OnOtherThread(const std::function<void()>& action);

private:
    Engine::MainThreadExecutor& _mainThread;
    DesktopUiThread _uiThread;
    mutable std::mutex _mutex;
    int _initializeCalls = 0;
    std::function<void()> _onInitialized;
    std::vector<std::shared_ptr<Banner>> _banners;
    std::vector<std::shared_ptr<Interstitial>> _interstitials;
    std::vector<std::shared_ptr<Rewarded>> _rewarded;
    std::vector<std::shared_ptr<NativeLoader>> _nativeLoaders;
};

}  // namespace Platform
