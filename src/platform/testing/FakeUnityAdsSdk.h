#pragma once
// A scriptable Unity Ads SDK for tests. It records what the app asks of it; the test then plays
// the SDK's part by calling the helpers below, which call the app's listeners on the calling
// thread. They must be called on the thread that made the SDK (a test's main thread, which
// drains the executor: the real SDK hands its callbacks to the main thread); elsewhere they throw
// std::logic_error instead of calling the app.
//
// RunOnUiThread runs on the desktop's UI thread (DesktopUiThread): at once on the thread that made
// the SDK, else posted to the executor the SDK is given. As the test-mode SDK, the fake refuses an
// operation (all but IsInitialized) made outside the UI thread's work with std::logic_error.
//
// Thread-safe.
#include <map>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

#include "platform/IUnityAdsSdk.h"
#include "platform/standins/DesktopUiThread.h"

namespace Platform {

class FakeUnityAdsSdk : public IUnityAdsSdk {
public:
    explicit FakeUnityAdsSdk(Engine::MainThreadExecutor& mainThread) : _uiThread(mainThread) {}

    struct InitializeCall {
        std::string gameId;
        bool testMode;
        IUnityAdsInitializationListener* listener;
    };

    void Initialize(const std::string& gameId, bool testMode,
                    IUnityAdsInitializationListener* listener) override;
    void SetMetaData(const UnityAdsMetaData& metaData) override;
    bool IsInitialized() const override;
    void Load(const std::string& placementId, IUnityAdsLoadListener* listener) override;
    void Show(const std::string& placementId, IUnityAdsShowListener* listener) override;
    void SetBannerPosition(UnityBannerPosition position) override;
    void LoadBanner(const std::string& placementId, UnityBannerLoadOptions options) override;
    void ShowBanner(const std::string& placementId) override;
    void HideBanner() override;
    void RunOnUiThread(std::function<void()> action) override;

    // What the app asked.
    std::vector<InitializeCall> InitializeCalls() const;
    std::vector<UnityAdsMetaData> MetaData() const;
    std::vector<std::string> Loads() const;        // placement ids, in order
    std::vector<std::string> Shows() const;        // placement ids, in order
    std::vector<std::string> BannerLoads() const;  // placement ids, in order
    std::vector<std::string> BannerShows() const;  // placement ids, in order
    std::optional<UnityBannerPosition> BannerPosition() const;
    int BannerHides() const;
    bool BannerVisible() const;

    // The SDK's part. Initialisation callbacks go to the listener of the last Initialize; load and
    // show callbacks to the listener of the last Load or Show of the placement.
    void CompleteInitialization();
    void FailInitialization(UnityAdsInitializationError error, const std::string& message);
    void CompleteLoad(const std::string& placementId);
    void FailLoad(const std::string& placementId, UnityAdsLoadError error,
                  const std::string& message);
    void StartShow(const std::string& placementId);
    void ClickShow(const std::string& placementId);
    void CompleteShow(const std::string& placementId, UnityAdsShowCompletionState state);
    void FailShow(const std::string& placementId, UnityAdsShowError error,
                  const std::string& message);
    void CompleteBannerLoad();
    void FailBannerLoad(const std::string& message);

private:
    IUnityAdsLoadListener* LoadListener(const std::string& placementId) const;
    IUnityAdsShowListener* ShowListener(const std::string& placementId) const;

    void RequireUi(const char* operation) const;
    void RequireMainThread() const;

    DesktopUiThread _uiThread;
    mutable std::mutex _mutex;
    bool _initialized = false;
    std::vector<InitializeCall> _initializeCalls;
    std::vector<UnityAdsMetaData> _metaData;
    std::vector<std::string> _loads, _shows, _bannerLoads, _bannerShows;
    std::map<std::string, IUnityAdsLoadListener*> _loadListeners;
    std::map<std::string, IUnityAdsShowListener*> _showListeners;
    std::optional<UnityBannerPosition> _bannerPosition;
    UnityBannerLoadOptions _bannerOptions;
    int _bannerHides = 0;
    bool _bannerVisible = false;
};

}  // namespace Platform
