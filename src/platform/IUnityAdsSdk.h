#pragma once
// What the app asks of the Unity Ads client SDK: initialisation with test mode, consent metadata,
// placement load and show with listeners, and the banner.
//
// Threads (a phone's SDK must be called on the platform's UI thread, which is not the engine's):
// - The operations (Initialize, SetMetaData, Load, Show and the banner's calls) are called on the
//   UI thread only; code on any other thread, the engine's main thread included, hands them to
//   RunOnUiThread. A call on another thread is a fault: the desktop's stand-ins refuse it with
//   std::logic_error. IsInitialized may be asked on any thread.
// - The SDK hands every callback (initialisation, load and show listeners, the banner's loaded and
//   error callbacks) to the engine's main-thread executor, so that they run on the engine's main
//   thread during a frame, and never calls one inside the call that caused it. A phone's SDK
//   calls back on the UI thread; its platform posts the call on. A listener that calls the SDK
//   again goes through RunOnUiThread.
// - RunOnUiThread runs an action on the UI thread: at once when called there, else queued, in the
//   order given. On the desktop, whose UI thread is the engine's main thread, it runs at once on
//   that thread (DesktopUiThread). Thread-safe.
//
// Listeners are not owned: a listener must stay alive while the SDK may still call it.
#include <functional>
#include <string>
#include <utility>
#include <vector>

namespace Platform {

enum class UnityAdsInitializationError {
    Unknown,
    InternalError,
    InvalidArgument,
    AdBlockerDetected
};
enum class UnityAdsLoadError {
    Unknown,
    InitializeFailed,
    InternalError,
    InvalidArgument,
    NoFill,
    Timeout
};
enum class UnityAdsShowError {
    Unknown,
    NotInitialized,
    NotReady,
    VideoPlayerError,
    InvalidArgument,
    NoConnection,
    AlreadyShowing,
    InternalError
};
enum class UnityAdsShowCompletionState { Skipped, Completed, Unknown };
enum class UnityBannerPosition {
    TopLeft,
    TopCenter,
    TopRight,
    BottomLeft,
    BottomCenter,
    BottomRight,
    Center
};

// The SDK's names of its values, as they appear in log lines.
const char* ToString(UnityAdsInitializationError error);
const char* ToString(UnityAdsLoadError error);
const char* ToString(UnityAdsShowError error);
const char* ToString(UnityAdsShowCompletionState state);

class IUnityAdsInitializationListener {
public:
    virtual ~IUnityAdsInitializationListener() = default;
    virtual void OnInitializationComplete() = 0;
    virtual void OnInitializationFailed(UnityAdsInitializationError error,
                                        const std::string& message) = 0;
};

class IUnityAdsLoadListener {
public:
    virtual ~IUnityAdsLoadListener() = default;
    virtual void OnUnityAdsAdLoaded(const std::string& placementId) = 0;
    virtual void OnUnityAdsFailedToLoad(const std::string& placementId, UnityAdsLoadError error,
                                        const std::string& message) = 0;
};

class IUnityAdsShowListener {
public:
    virtual ~IUnityAdsShowListener() = default;
    virtual void OnUnityAdsShowFailure(const std::string& placementId, UnityAdsShowError error,
                                       const std::string& message) = 0;
    virtual void OnUnityAdsShowStart(const std::string& placementId) = 0;
    virtual void OnUnityAdsShowClick(const std::string& placementId) = 0;
    virtual void OnUnityAdsShowComplete(const std::string& placementId,
                                        UnityAdsShowCompletionState state) = 0;
};

// A metadata object: one category and its key-value entries, in the order set.
struct UnityAdsMetaData {
    std::string category;
    std::vector<std::pair<std::string, std::string>> entries;

    void Set(std::string key, std::string value) {
        entries.emplace_back(std::move(key), std::move(value));
    }
};

// The banner's callbacks: one of them runs once per LoadBanner.
struct UnityBannerLoadOptions {
    std::function<void()> loadCallback;
    std::function<void(const std::string& message)> errorCallback;
};

class IUnityAdsSdk {
public:
    virtual ~IUnityAdsSdk() = default;
    virtual void Initialize(const std::string& gameId, bool testMode,
                            IUnityAdsInitializationListener* listener) = 0;
    virtual void SetMetaData(const UnityAdsMetaData& metaData) = 0;
    virtual bool IsInitialized() const = 0;
    virtual void Load(const std::string& placementId, IUnityAdsLoadListener* listener) = 0;
    virtual void Show(const std::string& placementId, IUnityAdsShowListener* listener) = 0;

    virtual void SetBannerPosition(UnityBannerPosition position) = 0;
    virtual void LoadBanner(const std::string& placementId, UnityBannerLoadOptions options) = 0;
    virtual void ShowBanner(const std::string& placementId) = 0;
    // Hides the banner without destroying it.
    virtual void HideBanner() = 0;

    virtual void RunOnUiThread(std::function<void()> action) = 0;
};

}  // namespace Platform
