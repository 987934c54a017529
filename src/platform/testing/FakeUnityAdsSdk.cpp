#include "platform/testing/FakeUnityAdsSdk.h"

#include <stdexcept>

namespace Platform {

void FakeUnityAdsSdk::Initialize(const std::string& gameId, bool testMode,
                                 IUnityAdsInitializationListener* listener) {
    std::lock_guard lock(_mutex);
    _initializeCalls.push_back({gameId, testMode, listener});
}

void FakeUnityAdsSdk::SetMetaData(const UnityAdsMetaData& metaData) {
    std::lock_guard lock(_mutex);
    _metaData.push_back(metaData);
}

bool FakeUnityAdsSdk::IsInitialized() const {
    std::lock_guard lock(_mutex);
    return _initialized;
}

void FakeUnityAdsSdk::Load(const std::string& placementId, IUnityAdsLoadListener* listener) {
    std::lock_guard lock(_mutex);
    _loads.push_back(placementId);
    _loadListeners[placementId] = listener;
}

void FakeUnityAdsSdk::Show(const std::string& placementId, IUnityAdsShowListener* listener) {
    std::lock_guard lock(_mutex);
    _shows.push_back(placementId);
    _showListeners[placementId] = listener;
}

void FakeUnityAdsSdk::SetBannerPosition(UnityBannerPosition position) {
    std::lock_guard lock(_mutex);
    _bannerPosition = position;
}

void FakeUnityAdsSdk::LoadBanner(const std::string& placementId, UnityBannerLoadOptions options) {
    std::lock_guard lock(_mutex);
    _bannerLoads.push_back(placementId);
    _bannerOptions = std::move(options);
}

void FakeUnityAdsSdk::ShowBanner(const std::string& placementId) {
    std::lock_guard lock(_mutex);
    _bannerShows.push_back(placementId);
    _bannerVisible = true;
}

void FakeUnityAdsSdk::HideBanner() {
    std::lock_guard lock(_mutex);
    ++_bannerHides;
    _bannerVisible = false;
}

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
    IUnityAdsInitializationListener* listener;
    {
        std::lock_guard lock(_mutex);
        if (_initializeCalls.empty())
            throw std::logic_error("FakeUnityAdsSdk: Initialize was not called");
        _initialized = true;
        listener = _initializeCalls.back().listener;
    }
    if (listener) listener->OnInitializationComplete();
}

void FakeUnityAdsSdk::FailInitialization(UnityAdsInitializationError error,
                                         const std::string& message) {
    IUnityAdsInitializationListener* listener;
    {
        std::lock_guard lock(_mutex);
        if (_initializeCalls.empty())
            throw std::logic_error("FakeUnityAdsSdk: Initialize was not called");
        listener = _initializeCalls.back().listener;
    }
    if (listener) listener->OnInitializationFailed(error, message);
}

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
    if (auto* l = LoadListener(placementId)) l->OnUnityAdsAdLoaded(placementId);
}

void FakeUnityAdsSdk::FailLoad(const std::string& placementId, UnityAdsLoadError error,
                               const std::string& message) {
    if (auto* l = LoadListener(placementId)) l->OnUnityAdsFailedToLoad(placementId, error, message);
}

void FakeUnityAdsSdk::StartShow(const std::string& placementId) {
    if (auto* l = ShowListener(placementId)) l->OnUnityAdsShowStart(placementId);
}

void FakeUnityAdsSdk::ClickShow(const std::string& placementId) {
    if (auto* l = ShowListener(placementId)) l->OnUnityAdsShowClick(placementId);
}

void FakeUnityAdsSdk::CompleteShow(const std::string& placementId,
                                   UnityAdsShowCompletionState state) {
    if (auto* l = ShowListener(placementId)) l->OnUnityAdsShowComplete(placementId, state);
}

void FakeUnityAdsSdk::FailShow(const std::string& placementId, UnityAdsShowError error,
                               const std::string& message) {
    if (auto* l = ShowListener(placementId)) l->OnUnityAdsShowFailure(placementId, error, message);
}

void FakeUnityAdsSdk::CompleteBannerLoad() {
    std::function<void()> callback;
    {
        std::lock_guard lock(_mutex);
        callback = _bannerOptions.loadCallback;
    }
    if (callback) callback();
}

void FakeUnityAdsSdk::FailBannerLoad(const std::string& message) {
    std::function<void(const std::string&)> callback;
    {
        std::lock_guard lock(_mutex);
        callback = _bannerOptions.errorCallback;
    }
    if (callback) callback(message);
}

}  // namespace Platform
