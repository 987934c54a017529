/*
 * Keeps the native ad slots of the pages filled and holds spare ads ready to replace clicked ones.
 * Each ad has its own loader, and the map from loader to slot tells which slot a click belongs to.
 * SDK events change the free slots, spares and map under _handlerLock, while the widgets are
 * filled later by actions queued to the main thread. A free slot takes the next loaded ad; with no
 * free slot the ad becomes a spare.
 */
#include "ads/admob/NativeAd.h"

#include "ads/settings/AdSettings.h"
#include "platform/Services.h"

namespace AD::Admob {
namespace {

// A missing texture stays null, so the slot's setters are still called for an ad without that
// picture.
Engine::TexturePtr ToTexture(const Platform::AdmobTexturePtr& texture) {
    if (!texture) return nullptr;
    return std::make_shared<Engine::Texture>(
        Engine::Texture{texture->name, texture->width, texture->height});
}

}  // namespace

NativeAd::NativeAd(Settings::AdSettings& adSettings,
                   const std::vector<NativeComponentsContainer>& nativeGameObjects)
    : _adSettings(adSettings), _slots(nativeGameObjects) {
    // The queue and the map hold pointers into _slots, so that container must not change after
    // construction.
    for (const auto& slot : _slots) _unusedNativeGameObjects.push_back(&slot);
}

NativeAd::~NativeAd() {
    std::lock_guard lock(_handlerLock);
    for (auto& l : _loaders) {
        l.loader->OnAdFailedToLoad.Remove(l.failed);
        l.loader->OnNativeAdClicked.Remove(l.clicked);
        l.loader->OnNativeAdLoaded.Remove(l.loaded);
    }
}

void NativeAd::Initialize(const std::string& admobId) {
    std::lock_guard lock(_handlerLock);
    _admobId = admobId;
    // Two ads per free slot, one to show and one to spare: with 3 slots, 6 are requested, the
    // first 3 to load fill the slots and the other 3 wait.
    LoadAd(2 * _unusedNativeGameObjects.size());
}

void NativeAd::LoadAd(std::size_t count) {
    for (std::size_t i = 0; i < count; ++i) LoadAd();
}

// Called with _handlerLock already held by Initialize or OnNativeAdClicked, which also covers the
// change to _loaders.
void NativeAd::LoadAd() {
    if (!_admobId || !_adSettings.AdmobSettings().IsEnabled()) return;
    auto loader = _adSettings.Services().admob.CreateNativeAdLoader(*_admobId);
    Loader entry{loader, 0, 0, 0};
    // All three handlers are attached before the request is queued, so no result can arrive
    // unheard. Their ids are kept in the entry for the destructor.
    entry.failed = loader->OnAdFailedToLoad.Add(
        [this](Platform::IAdmobNativeAdLoader* l, const Platform::OptionalAdmobLoadError& e) {
            OnAdFailedToLoad(l, e);
        });
    entry.clicked = loader->OnNativeAdClicked.Add(
        [this](Platform::IAdmobNativeAdLoader* l) { OnNativeAdClicked(l); });
    entry.loaded = loader->OnNativeAdLoaded.Add(
        [this](Platform::IAdmobNativeAdLoader* l, Platform::AdmobNativeAdPtr ad) {
            OnNativeAdLoaded(l, std::move(ad));
        });
    _loaders.push_back(entry);
    _adSettings.Services().admob.RunOnUiThread(
        [loader, request = _adSettings.AdmobSettings().GetBuildedRequest()] {
            loader->LoadAd(request);
        });
}

void NativeAd::OnNativeAdLoaded(Platform::IAdmobNativeAdLoader* loader,
                                Platform::AdmobNativeAdPtr nativeAd) {
    std::lock_guard lock(_handlerLock);
    _adSettings.Services().log.Info("AdLoaderOnOnNativeAdLoaded");
    if (!_unusedNativeGameObjects.empty()) {
        const auto* slot = _unusedNativeGameObjects.front();
        _unusedNativeGameObjects.pop_front();
        // Recorded under the lock together with the slot's removal from the free queue, so a slot
        // is never both free and in use.
        _usedNativeGameObjects[loader] = slot;
        Queue([this, nativeAd, slot] { RegisterNativeAd(nativeAd, *slot); });
    } else {
        _unusedNativeAds.emplace_back(loader, std::move(nativeAd));
    }
}

void NativeAd::OnNativeAdClicked(Platform::IAdmobNativeAdLoader* loader) {
    std::lock_guard lock(_handlerLock);
    auto it = _usedNativeGameObjects.find(loader);
    // A click of an ad that no slot shows any more (a second tap before its replacement came).
    if (it == _usedNativeGameObjects.end()) return;
    const auto* slot = it->second;
    _usedNativeGameObjects.erase(it);
    if (!_unusedNativeAds.empty()) {
        // Copied, since pop_front destroys the element. The oldest spare goes first.
        const LoadedNativeLinks spare = _unusedNativeAds.front();
        _unusedNativeAds.pop_front();
        Queue([this, ad = spare.NativeAd, slot] { RegisterNativeAd(ad, *slot); });
        _usedNativeGameObjects[spare.AdLoader] = slot;
    } else {
        // Hiding is queued before new ads are requested, so it precedes the action that fills and
        // shows the slot again.
        Queue([slot] { slot->SetActive(false); });
        _unusedNativeGameObjects.push_back(slot);
        // With 3 slots and no spares left, one click frees 1 slot and requests 2 ads: one refills
        // it, the other becomes a spare.
        LoadAd(2 * _unusedNativeGameObjects.size());
    }
    _adSettings.Services().log.Info("AdLoaderOnOnNativeAdClicked");
}

// A failed load changes no state: its slot stays free and is counted when a later click requests
// more ads.
void NativeAd::OnAdFailedToLoad(Platform::IAdmobNativeAdLoader*,
                                const Platform::OptionalAdmobLoadError& error) {
    std::lock_guard lock(_handlerLock);
    _adSettings.Services().log.Info(error ? error->message : std::string());
}

void NativeAd::Queue(std::function<void()> action) {
    _adSettings.Services().admob.RunOnMainThread(std::move(action));
}

// On the main thread: the widgets are filled here, and the views handed to the SDK on its UI
// thread, in the same order.
void NativeAd::RegisterNativeAd(const Platform::AdmobNativeAdPtr& nativeAd,
                                const NativeComponentsContainer& slot) {
    using Ad = Platform::IAdmobNativeAd;
    // Collects the SDK registrations while the widgets are filled, because the two jobs belong to
    // different threads.
    std::vector<std::function<void(Ad&)>> registrations;
    const auto add = [&registrations](Engine::GameObject* view,
                                      void (Ad::*registerView)(Engine::GameObject*)) {
        // A setter that returns no view leaves nothing to register.
        if (view)
            registrations.push_back([view, registerView](Ad& ad) { (ad.*registerView)(view); });
    };
    add(slot.SetAdvertiserText(nativeAd->AdvertiserText()), &Ad::RegisterAdvertiserTextView);
    add(slot.SetBodyText(nativeAd->BodyText()), &Ad::RegisterBodyTextView);
    add(slot.SetHeadlineText(nativeAd->HeadlineText()), &Ad::RegisterHeadlineTextView);
    add(slot.SetButtonText(nativeAd->CallToActionText()), &Ad::RegisterCallToActionView);
    add(slot.SetIconTexture(ToTexture(nativeAd->IconTexture())), &Ad::RegisterIconImageView);
    const auto images = nativeAd->ImageTextures();
    // Only the first image is used; an ad without images passes null.
    const auto views = slot.SetImageTexture(images.empty() ? nullptr : ToTexture(images.front()));
    if (!views.empty()) registrations.push_back([views](Ad& ad) { ad.RegisterImageViews(views); });
    add(slot.SetAdChoicesLogoTexture(ToTexture(nativeAd->AdChoicesLogoTexture())),
        &Ad::RegisterAdChoicesLogoView);
    slot.SetActive(true);
    // The ad is captured by value, so it stays alive until its views are registered.
    _adSettings.Services().admob.RunOnUiThread(
        [nativeAd, registrations = std::move(registrations)] {
            for (const auto& registerView : registrations) registerView(*nativeAd);
        });
}

// Locked because SDK events change the queue on another thread; the number may be out of date once
// returned.
std::size_t NativeAd::FreeSlots() const {
    std::lock_guard lock(_handlerLock);
    return _unusedNativeGameObjects.size();
}

std::size_t NativeAd::SpareAds() const {
    std::lock_guard lock(_handlerLock);
    return _unusedNativeAds.size();
}

}  // namespace AD::Admob
