/*
 * Stands in for the ad SDK by keeping a record of requests and letting a test decide their
 * outcome. A request from the app is checked for the UI thread, then stored under _mutex together
 * with its listener or callbacks; nothing is answered at that point. The test later calls a
 * completing or failing helper, which checks for the main thread, looks up the stored listener
 * under the lock and calls it after the lock is released. For initialisation, loads and shows the
 * request must come first, or the helper throws. Stored listeners are not cleared by an answer, so
 * one request can be answered repeatedly.
 */
#include "platform/testing/FakeUnityAdsSdk.h"

#include <stdexcept>

namespace Platform {

// The recording methods call this before they lock or store, so a refused call leaves no trace in
// the records.
void FakeUnityAdsSdk::RequireUi(const char* operation) const {
    _uiThread.Require("Unity Ads fake", operation);
}

// The helpers call this before they read or change state, so a call from the wrong thread cannot,
// for example, leave the SDK marked as initialised.
void FakeUnityAdsSdk::RequireMainThread() const {
    if (!_uiThread.OnMainThread())
        throw std::logic_error("FakeUnityAdsSdk: callbacks are made on the engine's main thread");
}

// Takes no lock on purpose: the action may run at once and call Load or Show, which lock _mutex,
// and a std::mutex cannot be locked twice by one thread.
void FakeUnityAdsSdk::RunOnUiThread(std::function<void()> action) {
    _uiThread.Run(std::move(action));
}

void FakeUnityAdsSdk::Initialize(const std::string& gameId, bool testMode,
                                 IUnityAdsInitializationListener* listener) {
    RequireUi("Initialize");
    std::lock_guard lock(_mutex);
    // Repeated calls are all kept, since tests may count them. The listener is a plain pointer, so
    // its owner must keep it alive for as long as a helper may still call it.
    _initializeCalls.push_back({gameId, testMode, listener});
}

void FakeUnityAdsSdk::SetMetaData(const UnityAdsMetaData& metaData) {
    RequireUi("SetMetaData");
    std::lock_guard lock(_mutex);
    _metaData.push_back(metaData);
}

// Has no thread check, so it may be asked from any thread. Initialize alone leaves it false;
// CompleteInitialization turns it true, and no method turns it back.
bool FakeUnityAdsSdk::IsInitialized() const {
    std::lock_guard lock(_mutex);
    return _initialized;
}

void FakeUnityAdsSdk::Load(const std::string& placementId, IUnityAdsLoadListener* listener) {
    RequireUi("Load");
    std::lock_guard lock(_mutex);
    _loads.push_back(placementId);
    // A second load of the same placement replaces the listener but not the record: loading "a"
    // with L1 and then L2 leaves two entries in _loads, and CompleteLoad("a") calls L2 alone.
    _loadListeners[placementId] = listener;
}

void FakeUnityAdsSdk::Show(const std::string& placementId, IUnityAdsShowListener* listener) {
    RequireUi("Show");
    std::lock_guard lock(_mutex);
    _shows.push_back(placementId);
    // A show is recorded whether or not the placement was loaded or the SDK initialised; a test
    // that cares about that order must check it itself.
    _showListeners[placementId] = listener;
}

void FakeUnityAdsSdk::SetBannerPosition(UnityBannerPosition position) {
    RequireUi("SetBannerPosition");
    std::lock_guard lock(_mutex);
    _bannerPosition = position;
}

void FakeUnityAdsSdk::LoadBanner(const std::string& placementId, UnityBannerLoadOptions options) {
    RequireUi("LoadBanner");
    std::lock_guard lock(_mutex);
    _bannerLoads.push_back(placementId);
    // There is one set of options for all placements, so a later LoadBanner replaces the callbacks
    // of an earlier one even when the placements differ.
    _bannerOptions = std::move(options);
}

void FakeUnityAdsSdk::ShowBanner(const std::string& placementId) {
    RequireUi("ShowBanner");
    std::lock_guard lock(_mutex);
    _bannerShows.push_back(placementId);
    // Follows the request alone: the banner counts as visible even if no banner load was
    // completed.
    _bannerVisible = true;
}

void FakeUnityAdsSdk::HideBanner() {
    RequireUi("HideBanner");
    std::lock_guard lock(_mutex);
    // Counts requests, so hiding a banner that is already hidden still adds one.
    ++_bannerHides;
    _bannerVisible = false;
}

// Like the other record getters, returns a copy made under the lock, so a test can walk it while
// another thread adds calls.
std::vector<FakeUnityAdsSdk::InitializeCall> FakeUnityAdsSdk::InitializeCalls() const {
    std::lock_guard lock(_mutex);
    return _initializeCalls;
}

std::vector<UnityAdsMetaData> FakeUnityAdsSdk::MetaData() const {
    std::lock_guard lock(_mutex);
    return _metaData;
}

std::vector<std::string> FakeUnityAdsSdk::Loads() const {
    std::lock_guard lock(_mutex);
    return _loads;
}

std::vector<std::string> FakeUnityAdsSdk::Shows() const {
    std::lock_guard lock(_mutex);
    return _shows;
}

std::vector<std::string> FakeUnityAdsSdk::BannerLoads() const {
    std::lock_guard lock(_mutex);
    return _bannerLoads;
}

std::vector<std::string> FakeUnityAdsSdk::BannerShows() const {
    std::lock_guard lock(_mutex);
    return _bannerShows;
}

// Empty until the first SetBannerPosition; after that, the last position set.
std::optional<UnityBannerPosition> FakeUnityAdsSdk::BannerPosition() const {
    std::lock_guard lock(_mutex);
    return _bannerPosition;
}

int FakeUnityAdsSdk::BannerHides() const {
    std::lock_guard lock(_mutex);
    return _bannerHides;
}

bool FakeUnityAdsSdk::BannerVisible() const {
    std::lock_guard lock(_mutex);
    return _bannerVisible;
}

void FakeUnityAdsSdk::CompleteInitialization() {
    RequireMainThread();
    IUnityAdsInitializationListener* listener;
    {
        // The lock covers only this block. The listener may call IsInitialized or start a load
        // from its callback, and would deadlock if _mutex were still held.
        std::lock_guard lock(_mutex);
        if (_initializeCalls.empty())
            throw std::logic_error("FakeUnityAdsSdk: Initialize was not called");
        // Set before the listener is called, so that the callback already sees IsInitialized()
        // return true.
        _initialized = true;
        listener = _initializeCalls.back().listener;
    }
    if (listener) listener->OnInitializationComplete();
}

// Leaves _initialized as it was: a failure after a completed initialisation does not undo it.
void FakeUnityAdsSdk::FailInitialization(UnityAdsInitializationError error,
                                         const std::string& message) {
    RequireMainThread();
    IUnityAdsInitializationListener* listener;
    {
        std::lock_guard lock(_mutex);
        if (_initializeCalls.empty())
            throw std::logic_error("FakeUnityAdsSdk: Initialize was not called");
        listener = _initializeCalls.back().listener;
    }
    if (listener) listener->OnInitializationFailed(error, message);
}

// Throws when the placement was never loaded, which shows up a mistake in the test, but returns
// null when it was loaded with a null listener; callers skip the callback then. The lock ends on
// return, before the caller uses the pointer.
IUnityAdsLoadListener* FakeUnityAdsSdk::LoadListener(const std::string& placementId) const {
    std::lock_guard lock(_mutex);
    auto it = _loadListeners.find(placementId);
    if (it == _loadListeners.end())
        throw std::logic_error("FakeUnityAdsSdk: no load of " + placementId);
    return it->second;
}

IUnityAdsShowListener* FakeUnityAdsSdk::ShowListener(const std::string& placementId) const {
    std::lock_guard lock(_mutex);
    auto it = _showListeners.find(placementId);
    if (it == _showListeners.end())
        throw std::logic_error("FakeUnityAdsSdk: no show of " + placementId);
    return it->second;
}

void FakeUnityAdsSdk::CompleteLoad(const std::string& placementId) {
    RequireMainThread();
    if (auto* l = LoadListener(placementId)) l->OnUnityAdsAdLoaded(placementId);
}

void FakeUnityAdsSdk::FailLoad(const std::string& placementId, UnityAdsLoadError error,
                               const std::string& message) {
    RequireMainThread();
    if (auto* l = LoadListener(placementId)) l->OnUnityAdsFailedToLoad(placementId, error, message);
}

// The show helpers do not check their order, so a test can complete a show that it never started.
void FakeUnityAdsSdk::StartShow(const std::string& placementId) {
    RequireMainThread();
    if (auto* l = ShowListener(placementId)) l->OnUnityAdsShowStart(placementId);
}

void FakeUnityAdsSdk::ClickShow(const std::string& placementId) {
    RequireMainThread();
    if (auto* l = ShowListener(placementId)) l->OnUnityAdsShowClick(placementId);
}

void FakeUnityAdsSdk::CompleteShow(const std::string& placementId,
                                   UnityAdsShowCompletionState state) {
    RequireMainThread();
    if (auto* l = ShowListener(placementId)) l->OnUnityAdsShowComplete(placementId, state);
}

void FakeUnityAdsSdk::FailShow(const std::string& placementId, UnityAdsShowError error,
                               const std::string& message) {
    RequireMainThread();
    if (auto* l = ShowListener(placementId)) l->OnUnityAdsShowFailure(placementId, error, message);
}

void FakeUnityAdsSdk::CompleteBannerLoad() {
    RequireMainThread();
    std::function<void()> callback;
    {
        std::lock_guard lock(_mutex);
        // Copied rather than called in place: a callback that calls LoadBanner replaces
        // _bannerOptions, which would destroy the function while it runs.
        callback = _bannerOptions.loadCallback;
    }
    if (callback) callback();
}

void FakeUnityAdsSdk::FailBannerLoad(const std::string& message) {
    RequireMainThread();
    std::function<void(const std::string&)> callback;
    {
        std::lock_guard lock(_mutex);
        callback = _bannerOptions.errorCallback;
    }
    if (callback) callback(message);
}

}  // namespace Platform
