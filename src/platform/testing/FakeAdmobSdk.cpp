/*
 * Records what is asked of a fake ad SDK and leaves it to the caller to decide when initialisation
 * and loads complete. The Create methods keep a shared pointer to each object they hand out, so
 * the lists returned later give access to the very objects in use, with their recorded calls.
 * Loads, shows, hides, view registrations and Initialize check for the UI thread before they
 * record; creating objects and reading records do not. The SDK and its ad objects lock separately,
 * and the getters return copies.
 */
#include "platform/testing/FakeAdmobSdk.h"

#include <thread>

namespace Platform {

namespace {
// The check is static and needs no DesktopUiThread instance, so the ad objects, which are created
// without one, can use it too.
void RequireUi(const char* operation) { DesktopUiThread::RequireAny("AdMob fake", operation); }
}  // namespace

void FakeAdmobSdk::Banner::LoadAd(const AdmobAdRequest& request) {
    // Comes before the lock and the record, so a call that is refused by an exception leaves no
    // trace in Loads.
    RequireUi("banner LoadAd");
    std::lock_guard lock(_mutex);
    _loads.push_back(request);
}

void FakeAdmobSdk::Banner::Show() {
    RequireUi("banner Show");
    std::lock_guard lock(_mutex);
    // Show works without an earlier load, and repeated calls are counted. Show, Show, Hide gives a
    // ShowCount of 2, a HideCount of 1 and Visible false.
    _visible = true;
    ++_shows;
}

void FakeAdmobSdk::Banner::Hide() {
    RequireUi("banner Hide");
    std::lock_guard lock(_mutex);
    _visible = false;
    ++_hides;
}

std::vector<AdmobAdRequest> FakeAdmobSdk::Banner::Loads() const {
    std::lock_guard lock(_mutex);
    return _loads;
}

bool FakeAdmobSdk::Banner::Visible() const {
    std::lock_guard lock(_mutex);
    return _visible;
}

int FakeAdmobSdk::Banner::ShowCount() const {
    std::lock_guard lock(_mutex);
    return _shows;
}

int FakeAdmobSdk::Banner::HideCount() const {
    std::lock_guard lock(_mutex);
    return _hides;
}

std::vector<AdmobAdRequest> FakeAdmobSdk::FullScreen::Loads() const {
    std::lock_guard lock(_mutex);
    return _loads;
}

int FakeAdmobSdk::FullScreen::ShowCount() const {
    std::lock_guard lock(_mutex);
    return _shows;
}

// Only sets the flag: no event is raised here, and no earlier LoadAd is required.
void FakeAdmobSdk::FullScreen::CompleteLoad() {
    std::lock_guard lock(_mutex);
    _loaded = true;
}

void FakeAdmobSdk::FullScreen::RecordLoad(const AdmobAdRequest& request) {
    RequireUi("LoadAd");
    std::lock_guard lock(_mutex);
    _loads.push_back(request);
    // A new load discards the previous one, so the ad counts as not loaded until CompleteLoad is
    // called again.
    _loaded = false;
}

bool FakeAdmobSdk::FullScreen::Loaded() const {
    std::lock_guard lock(_mutex);
    return _loaded;
}

void FakeAdmobSdk::FullScreen::RecordShow() {
    RequireUi("Show");
    std::lock_guard lock(_mutex);
    // Counted even when no ad was loaded.
    ++_shows;
    _loaded = false;  // a shown ad is used up
}

void FakeAdmobSdk::NativeAd::RegisterImageViews(const std::vector<Engine::GameObject*>& views) {
    // Each view becomes its own "image" entry, in list order. An empty list records nothing.
    // Record takes the lock for each view, so it must not be held here.
    for (auto* view : views) Record("image", view);
}

std::vector<FakeAdmobSdk::NativeAd::Registration> FakeAdmobSdk::NativeAd::Registrations() const {
    std::lock_guard lock(_mutex);
    return _registrations;
}

void FakeAdmobSdk::NativeAd::Record(std::string asset, Engine::GameObject* view) {
    RequireUi("native ad Register*View");
    std::lock_guard lock(_mutex);
    // The view is stored as a plain pointer and is not kept alive by the record.
    _registrations.push_back({std::move(asset), view});
}

void FakeAdmobSdk::NativeLoader::LoadAd(const AdmobAdRequest& request) {
    RequireUi("native LoadAd");
    std::lock_guard lock(_mutex);
    _loads.push_back(request);
}

std::vector<AdmobAdRequest> FakeAdmobSdk::NativeLoader::Loads() const {
    std::lock_guard lock(_mutex);
    return _loads;
}

void FakeAdmobSdk::Initialize(std::function<void()> onComplete) {
    RequireUi("Initialize");
    std::lock_guard lock(_mutex);
    ++_initializeCalls;
    // A second call replaces the callback of the first, while the count still goes up.
    _onInitialized = std::move(onComplete);
}

std::shared_ptr<IAdmobBannerView> FakeAdmobSdk::CreateBannerView(const std::string& unitId,
                                                                 AdmobAdSize size,
                                                                 AdmobAdPosition position) {
    auto banner = std::make_shared<Banner>(unitId, size, position);
    std::lock_guard lock(_mutex);
    // Kept in creation order and never removed here, so a banner lives on in this list after the
    // app lets go of it.
    _banners.push_back(banner);
    return banner;
}

std::shared_ptr<IAdmobInterstitialAd> FakeAdmobSdk::CreateInterstitialAd(
    const std::string& unitId) {
    auto ad = std::make_shared<Interstitial>(unitId);
    std::lock_guard lock(_mutex);
    _interstitials.push_back(ad);
    return ad;
}

std::shared_ptr<IAdmobRewardedAd> FakeAdmobSdk::CreateRewardedAd(const std::string& unitId) {
    auto ad = std::make_shared<Rewarded>(unitId);
    std::lock_guard lock(_mutex);
    _rewarded.push_back(ad);
    return ad;
}

std::shared_ptr<IAdmobNativeAdLoader> FakeAdmobSdk::CreateNativeAdLoader(
    const std::string& unitId) {
    auto loader = std::make_shared<NativeLoader>(unitId);
    std::lock_guard lock(_mutex);
    _nativeLoaders.push_back(loader);
    return loader;
}

void FakeAdmobSdk::RunOnUiThread(std::function<void()> action) { _uiThread.Run(std::move(action)); }

void FakeAdmobSdk::RunOnMainThread(std::function<void()> action) {
    _mainThread.Post(std::move(action));
}

int FakeAdmobSdk::InitializeCalls() const {
    std::lock_guard lock(_mutex);
    return _initializeCalls;
}

void FakeAdmobSdk::CompleteInitialization() {
    std::function<void()> callback;
    {
        std::lock_guard lock(_mutex);
        // Copied and not moved out, so completing a second time calls it again. Before Initialize
        // it is empty and nothing happens.
        callback = _onInitialized;
    }
    // Runs on the caller's thread with the mutex free, so the callback can create ads on this fake
    // without a deadlock.
    if (callback) callback();
}

std::vector<std::shared_ptr<FakeAdmobSdk::Banner>> FakeAdmobSdk::Banners() const {
    // The copied list shares its banners with the app, but banners created later do not appear in
    // it.
    std::lock_guard lock(_mutex);
    return _banners;
}

std::vector<std::shared_ptr<FakeAdmobSdk::Interstitial>> FakeAdmobSdk::Interstitials() const {
    std::lock_guard lock(_mutex);
    return _interstitials;
}

std::vector<std::shared_ptr<FakeAdmobSdk::Rewarded>> FakeAdmobSdk::RewardedAds() const {
    std::lock_guard lock(_mutex);
    return _rewarded;
}

std::vector<std::shared_ptr<FakeAdmobSdk::NativeLoader>> FakeAdmobSdk::NativeLoaders() const {
    std::lock_guard lock(_mutex);
    return _nativeLoaders;
}

// Blocks until the action has finished, so its effects can be read right after the call. An
// exception that leaves the action ends the program through std::terminate, so the action must
// catch what it expects to be thrown.
void FakeAdmobSdk::OnOtherThread(const std::function<void()>& action) {
    std::thread thread(action);
    thread.join();
}

}  // namespace Platform
