#pragma once
// The AdMob native ads: fills the scene's native slots, asking for twice as many ads as there are
// free slots and keeping the surplus as spares. A click puts the oldest spare into the clicked
// slot, or, with no spare left, hides and frees the slot and asks for 2 x (free slots) ads.
//
// Threads: the SDK may report loads, clicks and failures on threads of its own. The handlers do
// their bookkeeping (the free-slot queue, the spare queue, the loader-to-slot map, further loads)
// at once on the reporting thread and hand every widget change to the SDK's main-thread executor,
// which runs them on the main thread in the order queued; every call of the SDK (the loads, the
// registration of a slot's views) goes through its UI-thread executor. The handlers never run at
// the same time: each holds _handlerLock from start to end (Initialize too), so two SDK threads
// reporting at once take turns. The SDK never reports inside a load call, so a handler that loads
// cannot re-enter the lock.
//
// Invariants: every slot is either free or in the map; the free and spare queues are never both
// non-empty.
#include <deque>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

#include "ads/admob/NativeComponentsContainer.h"
#include "platform/IAdmobSdk.h"

namespace AD::Settings {
class AdSettings;
}

namespace AD::Admob {

// A loaded native ad waiting for a free slot, with the loader that produced it (clicks on the ad
// are reported with that loader).
struct LoadedNativeLinks {
    LoadedNativeLinks(Platform::IAdmobNativeAdLoader* adLoader, Platform::AdmobNativeAdPtr nativeAd)
        : AdLoader(adLoader), NativeAd(std::move(nativeAd)) {}

    Platform::IAdmobNativeAdLoader* const AdLoader;
    const Platform::AdmobNativeAdPtr NativeAd;
};

class NativeAd {
public:
    NativeAd(Settings::AdSettings& adSettings,
             const std::vector<NativeComponentsContainer>& nativeGameObjects);
    ~NativeAd();
    NativeAd(const NativeAd&) = delete;
    NativeAd& operator=(const NativeAd&) = delete;

    // Keeps the unit id and asks for 2 x (free slots) ads. Main thread.
    void Initialize(const std::string& admobId);

    // For tests and the app's display: free slots, spare ads. Thread-safe.
    std::size_t FreeSlots() const;
    std::size_t SpareAds() const;

private:
    void LoadAd(std::size_t count);
    void LoadAd();
    void OnNativeAdLoaded(Platform::IAdmobNativeAdLoader* loader,
                          Platform::AdmobNativeAdPtr nativeAd);
    void OnNativeAdClicked(Platform::IAdmobNativeAdLoader* loader);
    void OnAdFailedToLoad(Platform::IAdmobNativeAdLoader* loader,
                          const Platform::OptionalAdmobLoadError& error);
    void RegisterNativeAd(const Platform::AdmobNativeAdPtr& nativeAd,
                          const NativeComponentsContainer& slot);
    void Queue(std::function<void()> action);

    Settings::AdSettings& _adSettings;
    std::optional<std::string> _admobId;
    // The slots themselves; the queues and the map point into it. Never resized.
    const std::vector<NativeComponentsContainer> _slots;
    std::deque<const NativeComponentsContainer*> _unusedNativeGameObjects;
    std::map<Platform::IAdmobNativeAdLoader*, const NativeComponentsContainer*>
        _usedNativeGameObjects;
    std::deque<LoadedNativeLinks> _unusedNativeAds;
    // Every loader made, kept alive for its events, with the handlers to remove at the end.
    struct Loader {
        std::shared_ptr<Platform::IAdmobNativeAdLoader> loader;
        std::uint64_t failed, clicked, loaded;
    };
    std::vector<Loader> _loaders;
    mutable std::mutex _handlerLock;
};

}  // namespace AD::Admob
