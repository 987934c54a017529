/*
 * Plays the load, show and close cycle of test ads on one Core. Load puts a placement in the
 * loaded set after a delay, Show takes it out and puts an ad on screen, and Close ends that show
 * and posts its completion. The operations are checked for the UI thread first, while their
 * results reach the listeners later as posted callbacks. The banner has its own two flags beside
 * this cycle. The Core's mutex guards the state, because the UI, main and timer threads all touch
 * it.
 */
#include "platform/standins/TestModeUnityAdsSdk.h"

#include <map>
#include <mutex>
#include <random>
#include <set>
#include <stdexcept>
#include <vector>

#include "engine/MainThreadExecutor.h"
#include "platform/ILog.h"

namespace Platform {

// Delayed actions hold this by shared pointer, so they can still lock the mutex and write state
// after the SDK object is destroyed. The timer and the UI thread are references, which the Core
// does not keep alive.
struct TestModeUnityAdsSdk::Core {
    Core(TestModeAdOptions o, Engine::DelayTimer& t, const DesktopUiThread& u)
        : options(o), random(o.seed), timer(t), ui(u) {}

    // The SDK's operations run on the UI thread only, as a phone's SDK demands.
    void RequireUiThread(const char* operation) const {
        if (ui.IsCurrent()) return;
        // Logged before Require, because Require throws and nothing after it would run. The log is
        // optional.
        if (options.log)
            options.log->Error(std::string("Unity Ads test mode: ") + operation +
                               " called outside the UI thread");
        ui.Require("Unity Ads test mode", operation);
    }
    // A callback runs on the engine's main thread only: the listeners change scene state.
    std::function<void()> OnMainThread(std::function<void()> callback) const {
        // The capture copies the DesktopUiThread object, so the wrapped callback does not refer
        // back to this Core.
        return [ui = ui, callback = std::move(callback)] {
            if (!ui.OnMainThread())
                throw std::logic_error(
                    "Unity Ads test mode: a callback reached another thread "
                    "than the engine's main thread");
            callback();
        };
    }

    static Engine::DelayTimer::Seconds Seconds(double s) { return Engine::DelayTimer::Seconds(s); }
    // Runs the action on the timer's thread once the delay on the run clock is over.
    void After(Engine::DelayTimer::Seconds delay, std::function<void()> action) {
        timer.RunAfter(Engine::DelayTimer::Clock::Run, delay, std::move(action));
    }
    double Now() const { return timer.Now(Engine::DelayTimer::Clock::Run); }
    // The number lies in [0, 1), so a rate of 0 never succeeds and a rate of 1 always does. The
    // generator is seeded from the options and shared by Load, Show and LoadBanner: one more draw
    // anywhere shifts the outcomes of all later ones.
    bool Draw(double rate) {
        std::lock_guard lock(mutex);
        return std::uniform_real_distribution<double>(0, 1)(random) < rate;
    }
    // Hands a callback to the main thread once the delay on the run clock is over.
    void Later(double seconds, std::function<void()> callback) {
        timer.PostAfter(Engine::DelayTimer::Clock::Run, Seconds(seconds),
                        OnMainThread(std::move(callback)));
    }
    void Post(std::function<void()> callback) {
        timer.Executor().Post(OnMainThread(std::move(callback)));
    }
    // What the app handed the SDK, as an information line.
    void Note(const std::string& line) const {
        if (options.log) options.log->Info("Unity Ads test mode: " + line);
    }
    // A show of 0 closes whatever ad is on screen; any other number closes only that show. If show
    // 1 was closed by hand and show 2 is up when the auto-close of show 1 fires, 1 differs from 2
    // and the call returns false, leaving show 2 alone.
    bool Close(std::uint64_t show) {
        std::function<void(bool)> close;
        bool rewardDue;
        {
            std::lock_guard lock(mutex);
            if (screen.fullScreen == TestModeAdScreen::FullScreen::None ||
                (show && show != showCount))
                return false;
            const double shown = Now() - shownAt;
            // An interstitial always counts as completed. With rewardedSeconds at 5, a rewarded ad
            // closed after 4 seconds gives false (Skipped), and one closed after 5 gives true
            // (Completed).
            rewardDue = screen.fullScreen != TestModeAdScreen::FullScreen::Rewarded ||
                        shown >= options.rewardedSeconds;
            // Cleared under the same lock as the check above, so of two competing closes only one
            // gets past it and the completion is posted once per show.
            screen.fullScreen = TestModeAdScreen::FullScreen::None;
            close = std::move(closeCurrent);
        }
        Post([close, rewardDue] { close(rewardDue); });
        return true;
    }

    const TestModeAdOptions options;
    mutable std::mutex mutex;
    std::mt19937 random;
    bool initialized = false;
    // Placements that are filled and not yet used by a Show. Being a set, two loads of one
    // placement still give a single show.
    std::set<std::string> loaded;
    TestModeAdScreen screen;
    // Raised before it is used, so the first show is 1 and 0 stays free to mean "any show" in
    // Close and "no show" in Show.
    std::uint64_t showCount = 0;
    double shownAt = 0;  // on the timer's clock
    // Completion of the ad on screen, with its listener pointer inside; that listener must live
    // until the posted completion has run.
    std::function<void(bool completed)> closeCurrent;
    bool bannerLoaded = false;
    std::map<std::string, std::string> consent;
    Engine::DelayTimer& timer;
    const DesktopUiThread& ui;
};

TestModeUnityAdsSdk::TestModeUnityAdsSdk(TestModeAdOptions options, Engine::DelayTimer& timer,
                                         const DesktopUiThread& ui)
    : _core(std::make_shared<Core>(options, timer, ui)) {}

TestModeUnityAdsSdk::~TestModeUnityAdsSdk() {
    // Let go of the callback held for the ad on screen: nothing should keep itself alive through
    // it.
    std::function<void(bool)> close;
    // Taken after the local is declared, so the old callback is destroyed only once the mutex is
    // released.
    std::lock_guard lock(_core->mutex);
    close = std::move(_core->closeCurrent);
}

void TestModeUnityAdsSdk::Initialize(const std::string& gameId, bool testMode,
                                     IUnityAdsInitializationListener* listener) {
    auto core = _core;
    core->RequireUiThread("Initialize");
    core->Note("initialize game \"" + gameId + "\", test mode " + (testMode ? "on" : "off"));
    core->Later(core->options.loadDelaySeconds, [core, gameId, listener] {
        // An empty id is reported after the same delay as a success, and initialized stays false.
        if (gameId.empty()) {
            if (listener)
                listener->OnInitializationFailed(UnityAdsInitializationError::InvalidArgument,
                                                 "Game ID is empty");
            return;
        }
        {
            // Set before the listener is told, so IsInitialized is already true inside its
            // callback. The lock ends first because IsInitialized takes the same mutex.
            std::lock_guard lock(core->mutex);
            core->initialized = true;
        }
        if (listener) listener->OnInitializationComplete();
    });
}

void TestModeUnityAdsSdk::SetMetaData(const UnityAdsMetaData& metaData) {
    _core->RequireUiThread("SetMetaData");
    std::string entries;
    for (const auto& [key, value] : metaData.entries)
        entries += (entries.empty() ? "" : ", ") + key + "=" + value;
    _core->Note("metadata \"" + metaData.category + "\": " + (entries.empty() ? "none" : entries));
    std::lock_guard lock(_core->mutex);
    // Only the key "consent" is stored, under its category; other entries are just logged.
    // Category "gdpr" with consent=true makes Consent("gdpr") return "true", and a later value
    // replaces it.
    for (const auto& [key, value] : metaData.entries) {
        if (key == "consent") _core->consent[metaData.category] = value;
    }
}

bool TestModeUnityAdsSdk::IsInitialized() const {
    std::lock_guard lock(_core->mutex);
    return _core->initialized;
}

void TestModeUnityAdsSdk::Load(const std::string& placementId, IUnityAdsLoadListener* listener) {
    auto core = _core;
    core->RequireUiThread("Load");
    core->Note("load placement \"" + placementId + "\"");
    // Drawn at the call and not after the delay, so with a fixed seed the outcomes follow the
    // order of the calls. Loading does not depend on a finished Initialize.
    const bool fill = core->Draw(core->options.fillRate);
    core->Later(core->options.loadDelaySeconds, [core, placementId, listener, fill] {
        if (!fill)
            return listener->OnUnityAdsFailedToLoad(placementId, UnityAdsLoadError::NoFill,
                                                    "No fill");
        {
            // Inserted before the listener hears of it, so a Show started from that callback finds
            // the placement ready.
            std::lock_guard lock(core->mutex);
            core->loaded.insert(placementId);
        }
        listener->OnUnityAdsAdLoaded(placementId);
    });
}

void TestModeUnityAdsSdk::Show(const std::string& placementId, IUnityAdsShowListener* listener) {
    auto core = _core;
    core->RequireUiThread("Show");
    // Drawn even when the placement turns out not to be loaded, so each Show uses up exactly one
    // random number.
    const bool fails = core->Draw(core->options.showFailureRate);
    std::uint64_t show = 0;
    {
        std::lock_guard lock(core->mutex);
        // Erased before the other conditions are tested: a Show that fails by the draw, or because
        // another ad is up, uses up the load too, and the placement must be loaded again.
        const bool ready = core->loaded.erase(placementId) > 0;
        if (ready && !fails && core->screen.fullScreen == TestModeAdScreen::FullScreen::None) {
            show = ++core->showCount;
            core->screen.fullScreen = placementId == "Rewarded_Android"
                                          ? TestModeAdScreen::FullScreen::Rewarded
                                          : TestModeAdScreen::FullScreen::Interstitial;
            core->screen.network = "UnityAds";
            core->screen.unitId = placementId;
            core->shownAt = core->Now();
            core->closeCurrent = [placementId, listener](bool completed) {
                listener->OnUnityAdsShowComplete(placementId,
                                                 completed ? UnityAdsShowCompletionState::Completed
                                                           : UnityAdsShowCompletionState::Skipped);
            };
        }
    }
    // A placement not loaded, a failed draw and an ad already on screen all end here and are
    // reported alike as NotReady.
    if (!show) {
        core->Post([placementId, listener] {
            listener->OnUnityAdsShowFailure(placementId, UnityAdsShowError::NotReady,
                                            "Placement " + placementId + " is not ready");
        });
        return;
    }
    core->Post([placementId, listener] { listener->OnUnityAdsShowStart(placementId); });
    // At 0 or below the ad stays until CloseFullScreenAd. The start is posted before this timer is
    // set, so it is queued ahead of the completion an auto-close posts.
    if (core->options.autoCloseSeconds > 0) {
        core->After(core->Seconds(core->options.autoCloseSeconds),
                    [core, show] { core->Close(show); });
    }
}

// The position is ignored; only the calling thread is checked.
void TestModeUnityAdsSdk::SetBannerPosition(UnityBannerPosition) {
    _core->RequireUiThread("SetBannerPosition");
}

void TestModeUnityAdsSdk::LoadBanner(const std::string& placementId,
                                     UnityBannerLoadOptions options) {
    auto core = _core;
    core->RequireUiThread("LoadBanner");
    core->Note("load banner placement \"" + placementId + "\"");
    const bool fill = core->Draw(core->options.fillRate);
    // The placement id is only logged, as one pair of flags serves all banners. A HideBanner made
    // while the load is pending does not last: a fill makes the banner visible.
    core->Later(core->options.loadDelaySeconds, [core, options, fill] {
        if (!fill) {
            if (options.errorCallback) options.errorCallback("No fill");
            return;
        }
        {
            std::lock_guard lock(core->mutex);
            core->bannerLoaded = true;
            core->screen.bannerVisible = true;  // a loaded banner shows until hidden
        }
        if (options.loadCallback) options.loadCallback();
    });
}

void TestModeUnityAdsSdk::ShowBanner(const std::string&) {
    _core->RequireUiThread("ShowBanner");
    std::lock_guard lock(_core->mutex);
    // Before the first filled load this leaves the banner hidden.
    _core->screen.bannerVisible = _core->bannerLoaded;
}

void TestModeUnityAdsSdk::HideBanner() {
    _core->RequireUiThread("HideBanner");
    std::lock_guard lock(_core->mutex);
    // bannerLoaded is kept, so ShowBanner can bring the banner back without another load.
    _core->screen.bannerVisible = false;
}

void TestModeUnityAdsSdk::RunOnUiThread(std::function<void()> action) {
    _core->ui.Run(std::move(action));
}

TestModeAdScreen TestModeUnityAdsSdk::Screen() const {
    std::lock_guard lock(_core->mutex);
    // The countdown is worked out on a copy at each call and never stored. With rewardedSeconds at
    // 5, 2 seconds after the show 3 are left; after 7 seconds the result is held at 0.
    TestModeAdScreen screen = _core->screen;
    if (screen.fullScreen == TestModeAdScreen::FullScreen::Rewarded) {
        const double shown = _core->Now() - _core->shownAt;
        screen.rewardSecondsLeft = std::max(0.0, _core->options.rewardedSeconds - shown);
    }
    return screen;
}

bool TestModeUnityAdsSdk::CloseFullScreenAd() { return _core->Close(0); }

std::string TestModeUnityAdsSdk::Consent(const std::string& category) const {
    std::lock_guard lock(_core->mutex);
    // Looked up with find, since operator[] would insert an entry and cannot be used on a const
    // map.
    auto it = _core->consent.find(category);
    return it == _core->consent.end() ? std::string() : it->second;
}

}  // namespace Platform
