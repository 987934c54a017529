#pragma once
// What the app asks of the AdMob client SDK: initialisation, ad requests with network extras,
// a banner view, interstitial and rewarded ads, native ad loaders, and the two executors that
// reach the threads it lives between.
//
// Threads (a phone's SDK must be called on the platform's UI thread, which is not the engine's):
// - The SDK's operations (Initialize; LoadAd, Show and Hide of every ad object; the Register*View
//   calls of a native ad) are called on the UI thread only. Code on any other thread, the
//   engine's main thread included, hands them to RunOnUiThread. A call on another thread is a
//   fault: the desktop's stand-ins refuse it with std::logic_error.
// - The rest may be called from any thread: the Create* calls (they make the app's handle; the
//   SDK's object behind it is made on the UI thread), IsLoaded (the loaded state is kept for the
//   app), the assets of a loaded native ad, adding and removing event handlers, and the two
//   executors.
// - The SDK raises the events of its ad objects on a thread of its own, never on the engine's
//   main thread and never from inside the call that caused them (a load never completes within
//   LoadAd). On a phone that is the UI thread; the desktop's test-mode SDK raises them on its
//   timer's thread. A handler touches no scene state: it hands its work to RunOnMainThread, and
//   its calls of the SDK to RunOnUiThread. One ad object's events come one at a time and in
//   order; events of different objects may overlap.
// - RunOnUiThread runs an action on the UI thread: at once when called there, else queued, in
//   the order given. On the desktop, whose UI thread is the engine's main thread, it runs at once
//   on that thread (DesktopUiThread).
// - RunOnMainThread queues an action that runs on the engine's main thread during the next
//   frame; actions run in the order queued. It never runs the action inside the call.
// An ad object stops raising events once the SDK has been shut down (see the implementations).
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "base/ThreadSafeEvent.h"

namespace Engine {
class GameObject;
}

namespace Platform {

// An ad request: the network extras that go with it, in the order added.
struct AdmobAdRequest {
    std::vector<std::pair<std::string, std::string>> networkExtras;

    void AddNetworkExtra(std::string key, std::string value) {
        networkExtras.emplace_back(std::move(key), std::move(value));
    }
    // The value of an extra, or nullptr when the request has none under that key.
    const std::string* Extra(const std::string& key) const {
        for (const auto& [k, v] : networkExtras) {
            if (k == key) return &v;
        }
        return nullptr;
    }
};

// Why a load failed, in its text form.
struct AdmobLoadError {
    std::string message;
};
// A load error may come without an error object.
using OptionalAdmobLoadError = std::optional<AdmobLoadError>;

struct AdmobAdSize {
    int width = 0;
    int height = 0;
};
// The SDK's standard banner.
inline constexpr AdmobAdSize kAdmobStandardBanner{320, 50};

enum class AdmobAdPosition { Top, Bottom };

class IAdmobBannerView {
public:
    virtual ~IAdmobBannerView() = default;
    // Raised for every load of the view (the first and each refresh).
    Base::ThreadSafeEvent<> OnAdLoaded;
    Base::ThreadSafeEvent<const OptionalAdmobLoadError&> OnAdFailedToLoad;

    virtual void LoadAd(const AdmobAdRequest& request) = 0;
    virtual void Show() = 0;
    virtual void Hide() = 0;
};

class IAdmobInterstitialAd {
public:
    virtual ~IAdmobInterstitialAd() = default;
    Base::ThreadSafeEvent<> OnAdClosed;
    Base::ThreadSafeEvent<const OptionalAdmobLoadError&> OnAdFailedToLoad;
    // A loaded ad that could not be put on screen; no OnAdClosed follows.
    Base::ThreadSafeEvent<std::string> OnAdFailedToShow;

    virtual void LoadAd(const AdmobAdRequest& request) = 0;
    virtual bool IsLoaded() const = 0;
    virtual void Show() = 0;
};

class IAdmobRewardedAd {
public:
    virtual ~IAdmobRewardedAd() = default;
    Base::ThreadSafeEvent<> OnUserEarnedReward;
    Base::ThreadSafeEvent<const OptionalAdmobLoadError&> OnAdFailedToLoad;
    // The ad left the screen (after the reward, or without one when the user closed it early).
    Base::ThreadSafeEvent<> OnAdClosed;
    Base::ThreadSafeEvent<std::string> OnAdFailedToShow;

    virtual void LoadAd(const AdmobAdRequest& request) = 0;
    virtual bool IsLoaded() const = 0;
    virtual void Show() = 0;
};

// An image of a native ad: its size in pixels and where its pixels come from.
struct AdmobTexture {
    std::string name;
    std::string path;  // a file with the picture; empty when the SDK holds the pixels itself
    int width = 0;
    int height = 0;
};
using AdmobTexturePtr = std::shared_ptr<const AdmobTexture>;

// A loaded native ad: its assets, and the registration of the views that show them, so that the
// SDK counts impressions and clicks on them.
class IAdmobNativeAd {
public:
    virtual ~IAdmobNativeAd() = default;
    virtual std::string AdvertiserText() const = 0;
    virtual std::string BodyText() const = 0;
    virtual std::string HeadlineText() const = 0;
    virtual std::string CallToActionText() const = 0;
    virtual AdmobTexturePtr IconTexture() const = 0;
    virtual std::vector<AdmobTexturePtr> ImageTextures() const = 0;
    virtual AdmobTexturePtr AdChoicesLogoTexture() const = 0;

    virtual void RegisterAdvertiserTextView(Engine::GameObject* view) = 0;
    virtual void RegisterBodyTextView(Engine::GameObject* view) = 0;
    virtual void RegisterHeadlineTextView(Engine::GameObject* view) = 0;
    virtual void RegisterCallToActionView(Engine::GameObject* view) = 0;
    virtual void RegisterIconImageView(Engine::GameObject* view) = 0;
    virtual void RegisterImageViews(const std::vector<Engine::GameObject*>& views) = 0;
    virtual void RegisterAdChoicesLogoView(Engine::GameObject* view) = 0;
};
using AdmobNativeAdPtr = std::shared_ptr<IAdmobNativeAd>;

// Loads exactly one native ad. Its events carry the loader itself, so that a handler can tell
// which load they belong to.
class IAdmobNativeAdLoader {
public:
    virtual ~IAdmobNativeAdLoader() = default;
    Base::ThreadSafeEvent<IAdmobNativeAdLoader*, AdmobNativeAdPtr> OnNativeAdLoaded;
    Base::ThreadSafeEvent<IAdmobNativeAdLoader*> OnNativeAdClicked;
    Base::ThreadSafeEvent<IAdmobNativeAdLoader*, const OptionalAdmobLoadError&> OnAdFailedToLoad;

    virtual void LoadAd(const AdmobAdRequest& request) = 0;
};

class IAdmobSdk {
public:
    virtual ~IAdmobSdk() = default;
    // Starts the SDK; onComplete (may be empty) runs once it is ready, on the SDK's thread.
    virtual void Initialize(std::function<void()> onComplete) = 0;

    virtual std::shared_ptr<IAdmobBannerView> CreateBannerView(const std::string& unitId,
                                                               AdmobAdSize size,
                                                               AdmobAdPosition position) = 0;
    virtual std::shared_ptr<IAdmobInterstitialAd> CreateInterstitialAd(
        const std::string& unitId) = 0;
    virtual std::shared_ptr<IAdmobRewardedAd> CreateRewardedAd(const std::string& unitId) = 0;
    // A loader for native ads only.
    virtual std::shared_ptr<IAdmobNativeAdLoader> CreateNativeAdLoader(
        const std::string& unitId) = 0;

    virtual void RunOnUiThread(std::function<void()> action) = 0;
    virtual void RunOnMainThread(std::function<void()> action) = 0;
};

}  // namespace Platform
