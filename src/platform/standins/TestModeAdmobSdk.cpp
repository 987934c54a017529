/*
 * Simulates an ad SDK without a network. The SDK object and the ads it creates share one Core,
 * which holds the screen, the random draws and the timer. A load or show must come through the UI
 * thread; its outcome is drawn at once, and its events are raised later from the timer.
 * Full-screen ads go through load, take, open and close, and a running show number lets late timer
 * actions recognise that their ad is gone. The mutex in Core guards the state that calls and timer
 * actions share, and events are raised without holding it.
 */
#include "platform/standins/TestModeAdmobSdk.h"

#include <mutex>
#include <random>
#include <vector>

#include "engine/MainThreadExecutor.h"
#include "platform/ILog.h"

namespace Platform {

// ---- Shared state ------------------------------------------------------------------------------

struct TestModeAdmobSdk::Core : std::enable_shared_from_this<Core> {
    // The timer and the UI thread are kept as references, so both must outlive this object. Ads
    // and pending timer actions hold the core too, so it can live longer than the SDK object.
    Core(TestModeAdOptions o, Engine::DelayTimer& t, const DesktopUiThread& u)
        : options(o), random(o.seed), timer(t), ui(u) {}

    // The SDK's operations run on the UI thread only, as a phone's SDK demands.
    void RequireUiThread(const char* operation) const {
        // The error is logged before Require throws, so the wrong call leaves a trace even if a
        // caller catches the exception.
        if (ui.IsCurrent()) return;
        if (options.log)
            options.log->Error(std::string("AdMob test mode: ") + operation +
                               " called outside the UI thread");
        ui.Require("AdMob test mode", operation);
    }

    static Engine::DelayTimer::Seconds Seconds(double s) { return Engine::DelayTimer::Seconds(s); }
    // Runs the action on the timer's thread once the delay on the run clock is over.
    void After(Engine::DelayTimer::Seconds delay, std::function<void()> action) {
        timer.RunAfter(Engine::DelayTimer::Clock::Run, delay, std::move(action));
    }
    double Now() const { return timer.Now(Engine::DelayTimer::Clock::Run); }
    // What the app asked for a load: "AdMob test mode: load interstitial unit "ID", extras: npa=1".
    void NoteLoad(const char* kind, const std::string& unitId,
                  const AdmobAdRequest& request) const {
        if (!options.log) return;
        std::string extras;
        // The separator goes in front of every extra but the first: npa=1 and a=2 give "npa=1,
        // a=2".
        for (const auto& [key, value] : request.networkExtras)
            extras += (extras.empty() ? "" : ", ") + key + "=" + value;
        options.log->Info(std::string("AdMob test mode: load ") + kind + " unit \"" + unitId +
                          "\", extras: " + (extras.empty() ? "none" : extras));
    }
    bool Draw(double rate) {
        // Takes the next number from the seeded generator, from 0 up to but not including 1: at a
        // rate of 0.3, a draw of 0.25 is a hit and 0.3 is not. A rate of 0 never hits. It locks
        // the mutex itself, so callers must not hold it.
        std::lock_guard lock(mutex);
        return std::uniform_real_distribution<double>(0, 1)(random) < rate;
    }
    // Puts a full-screen ad on screen; close raises its events (on the timer thread).
    void Open(TestModeAdScreen::FullScreen kind, const std::string& unitId,
              std::function<void()> close) {
        std::uint64_t show;
        {
            std::lock_guard lock(mutex);
            // Numbers start at 1, which leaves 0 free for CloseIf to mean whichever ad is showing.
            show = ++showCount;
            screen.fullScreen = kind;
            screen.network = "Admob";
            screen.unitId = unitId;
            shownAt = Now();
            closeCurrent = std::move(close);
        }
        if (options.autoCloseSeconds > 0) {
            // The timer action holds the core weakly, so a pending auto-close does not keep it
            // alive. It carries the show number: if show 1 was closed by hand and show 2 is open
            // when the action fires, 1 does not match 2 and the new ad stays.
            After(Seconds(options.autoCloseSeconds), [weak = weak_from_this(), show] {
                if (auto core = weak.lock()) core->CloseIf(show);
            });
        }
    }
    bool CloseIf(std::uint64_t show) {
        std::function<void()> close;
        {
            std::lock_guard lock(mutex);
            // Checking and clearing the screen under one lock means that two closes of the same
            // show, such as a tap and the auto-close, cannot both succeed. The second finds None
            // and returns false.
            if (screen.fullScreen == TestModeAdScreen::FullScreen::None ||
                (show && show != showCount))
                return false;
            screen.fullScreen = TestModeAdScreen::FullScreen::None;
            close = std::move(closeCurrent);
        }
        // Handed to the timer after the lock is released, so the close event is not raised inside
        // this call and its handler is free to use the SDK again.
        After({}, std::move(close));
        return true;
    }

    const TestModeAdOptions options;
    mutable std::mutex mutex;
    std::mt19937 random;
    TestModeAdScreen screen;
    std::uint64_t showCount = 0;
    double shownAt = 0;  // on the timer's clock
    std::function<void()> closeCurrent;
    std::vector<std::function<void()>> nativeClicks;  // of ads with registered views
    int visibleBanners = 0;
    Engine::DelayTimer& timer;
    const DesktopUiThread& ui;
};

namespace {

using Core = TestModeAdmobSdk::Core;

const AdmobLoadError kNoFill{"No fill"};

// Its place on screen depends on two flags, loaded and visible, and the shared count of visible
// banners changes only when both together call for it.
class Banner : public IAdmobBannerView, public std::enable_shared_from_this<Banner> {
public:
    Banner(std::shared_ptr<Core> core, std::string unitId)
        : _core(std::move(core)), _unitId(std::move(unitId)) {}
    void LoadAd(const AdmobAdRequest& request) override {
        _core->RequireUiThread("banner LoadAd");
        _core->NoteLoad("banner", _unitId, request);
        // Drawn when the load is asked for and not when it finishes, so a repeated run with the
        // same seed and order of calls gets the same results whatever the timing.
        const bool fill = _core->Draw(_core->options.fillRate);
        _core->After(_core->Seconds(_core->options.loadDelaySeconds),
                     [self = shared_from_this(), fill] {
                         if (!fill) return self->OnAdFailedToLoad.Raise(kNoFill);
                         // Marked as loaded before the event, so that a handler reading Screen
                         // already finds this banner counted.
                         self->SetLoaded();
                         self->OnAdLoaded.Raise();
                     });
    }
    void Show() override {
        _core->RequireUiThread("banner Show");
        SetVisible(true);
    }
    void Hide() override {
        _core->RequireUiThread("banner Hide");
        SetVisible(false);
    }

private:
    void SetLoaded() {
        std::lock_guard lock(_core->mutex);
        // Counts the banner at its first successful load only; a reload of a visible banner must
        // not add it again. A banner hidden before it loaded is not counted until Show.
        if (!_loaded && _visible) ++_core->visibleBanners;
        _loaded = true;
    }
    void SetVisible(bool visible) {
        std::lock_guard lock(_core->mutex);
        // Before the load only the wish is stored. Once loaded, a real change moves the count by
        // one, so calling Show or Hide twice has no further effect.
        if (_loaded && visible != _visible) _core->visibleBanners += visible ? 1 : -1;
        _visible = visible;
    }
    std::shared_ptr<Core> _core;
    std::string _unitId;
    bool _loaded = false;
    bool _visible = true;  // a new view is on screen once loaded, until hidden
};

// The loaded state of a full-screen ad, and the load with its fill draw.
class FullScreenState {
public:
    explicit FullScreenState(std::shared_ptr<Core> core) : _core(std::move(core)) {}
    bool Loaded() const {
        std::lock_guard lock(_core->mutex);
        return _loaded;
    }
    template <class Ad>
    void Load(const std::shared_ptr<Ad>& ad) {
        {
            std::lock_guard lock(_core->mutex);
            // A new load gives up the ad loaded before, so IsLoaded is false until this load
            // brings one.
            _loaded = false;
        }
        const bool fill = _core->Draw(_core->options.fillRate);
        _core->After(_core->Seconds(_core->options.loadDelaySeconds), [ad, fill] {
            if (!fill) return ad->OnAdFailedToLoad.Raise(kNoFill);
            // Locked only after the failure case has returned, because a failure handler may call
            // back into methods that take this mutex. Success raises no event here; the app learns
            // of it through IsLoaded.
            std::lock_guard lock(ad->_core->mutex);
            ad->_loaded = true;
        });
    }
    // Takes the loaded ad for a show; false when the show fails (nothing loaded, or the draw).
    bool TakeForShow() {
        // Drawn before locking, since Draw takes the same mutex. The draw is made even when
        // nothing is loaded, so every show uses up one number of the sequence.
        const bool fails = _core->Draw(_core->options.showFailureRate);
        std::lock_guard lock(_core->mutex);
        const bool ok =
            _loaded && !fails && _core->screen.fullScreen == TestModeAdScreen::FullScreen::None;
        // The ad is used up whether or not the show succeeds. If another full-screen ad is on
        // screen, the show fails and this ad has to be loaded again.
        _loaded = false;
        return ok;
    }
    std::shared_ptr<Core> _core;
    bool _loaded = false;
};

class Interstitial : public IAdmobInterstitialAd,
                     public FullScreenState,
                     public std::enable_shared_from_this<Interstitial> {
public:
    Interstitial(std::shared_ptr<Core> core, std::string unitId)
        : FullScreenState(std::move(core)), _unitId(std::move(unitId)) {}
    void LoadAd(const AdmobAdRequest& request) override {
        _core->RequireUiThread("interstitial LoadAd");
        _core->NoteLoad("interstitial", _unitId, request);
        Load(shared_from_this());
    }
    bool IsLoaded() const override { return Loaded(); }
    void Show() override {
        _core->RequireUiThread("interstitial Show");
        auto self = shared_from_this();
        if (!TakeForShow())
            return _core->After(
                {}, [self] { self->OnAdFailedToShow.Raise("The ad could not be shown"); });
        // The stored close action holds the ad, so it lives while on screen even if the app lets
        // go of its own pointer.
        _core->Open(TestModeAdScreen::FullScreen::Interstitial, _unitId,
                    [self] { self->OnAdClosed.Raise(); });
    }

private:
    std::string _unitId;
};

class Rewarded : public IAdmobRewardedAd,
                 public FullScreenState,
                 public std::enable_shared_from_this<Rewarded> {
public:
    Rewarded(std::shared_ptr<Core> core, std::string unitId)
        : FullScreenState(std::move(core)), _unitId(std::move(unitId)) {}
    void LoadAd(const AdmobAdRequest& request) override {
        _core->RequireUiThread("rewarded LoadAd");
        _core->NoteLoad("rewarded", _unitId, request);
        Load(shared_from_this());
    }
    bool IsLoaded() const override { return Loaded(); }
    void Show() override {
        _core->RequireUiThread("rewarded Show");
        auto self = shared_from_this();
        if (!TakeForShow())
            return _core->After(
                {}, [self] { self->OnAdFailedToShow.Raise("The ad could not be shown"); });
        _core->Open(TestModeAdScreen::FullScreen::Rewarded, _unitId,
                    [self] { self->OnAdClosed.Raise(); });
        // Open has just numbered this show. Shows run on the UI thread only, so no other show can
        // come between Open and this read.
        const auto show = [this] {
            std::lock_guard lock(_core->mutex);
            return _core->showCount;
        }();
        _core->After(_core->Seconds(_core->options.rewardedSeconds), [self, show] {
            {
                std::lock_guard lock(self->_core->mutex);
                // The reward needs the same show to be still open. With rewardedSeconds at 5, a
                // video closed at 3 seconds finds None and earns nothing; if another ad opened at
                // 4 seconds, the show number differs and the old video still earns nothing.
                if (self->_core->showCount != show ||
                    self->_core->screen.fullScreen == TestModeAdScreen::FullScreen::None)
                    return;
            }
            self->OnUserEarnedReward.Raise();
        });
    }

private:
    std::string _unitId;
};

class NativeAd : public IAdmobNativeAd {
public:
    explicit NativeAd(std::function<void()> click) : _click(std::move(click)) {}
    std::string AdvertiserText() const override { return "Test Advertiser"; }
    std::string BodyText() const override { return "This is a test native ad."; }
    std::string HeadlineText() const override { return "Test Ad: Native"; }
    std::string CallToActionText() const override { return "Install"; }
    AdmobTexturePtr IconTexture() const override { return Texture("test-native-icon", 128, 128); }
    std::vector<AdmobTexturePtr> ImageTextures() const override {
        return {Texture("test-native-image", 1200, 628)};
    }
    AdmobTexturePtr AdChoicesLogoTexture() const override {
        return Texture("test-ad-choices", 40, 40);
    }
    void RegisterAdvertiserTextView(Engine::GameObject*) override { Require("advertiser"); }
    void RegisterBodyTextView(Engine::GameObject*) override { Require("body"); }
    void RegisterHeadlineTextView(Engine::GameObject*) override {
        Require("headline");
        Registered();
    }
    void RegisterCallToActionView(Engine::GameObject*) override {
        Require("call to action");
        Registered();
    }
    void RegisterIconImageView(Engine::GameObject*) override { Require("icon"); }
    void RegisterImageViews(const std::vector<Engine::GameObject*>&) override { Require("image"); }
    void RegisterAdChoicesLogoView(Engine::GameObject*) override { Require("ad choices"); }

    // Weak, so an ad kept by the app does not hold the core. Once the core is gone, registering a
    // view does nothing and checks no thread.
    std::weak_ptr<Core> core;

private:
    static AdmobTexturePtr Texture(const char* name, int w, int h) {
        return std::make_shared<AdmobTexture>(AdmobTexture{name, "", w, h});
    }
    void Require(const char* view) const {
        if (auto c = core.lock())
            c->RequireUiThread((std::string("native ad Register ") + view + " view").c_str());
    }
    // The headline and the call to action both lead here, and the first of them makes the ad
    // clickable. The flag keeps the second from adding the same click again, which would shift the
    // indexes ClickNativeAd uses.
    void Registered() {
        auto c = core.lock();
        if (!c || _registered) return;
        _registered = true;
        std::lock_guard lock(c->mutex);
        c->nativeClicks.push_back(_click);
    }
    std::function<void()> _click;
    bool _registered = false;
};

class NativeLoader : public IAdmobNativeAdLoader,
                     public std::enable_shared_from_this<NativeLoader> {
public:
    NativeLoader(std::shared_ptr<Core> core, std::string unitId)
        : _core(std::move(core)), _unitId(std::move(unitId)) {}
    void LoadAd(const AdmobAdRequest& request) override {
        _core->RequireUiThread("native LoadAd");
        _core->NoteLoad("native", _unitId, request);
        const bool fill = _core->Draw(_core->options.fillRate);
        auto self = shared_from_this();
        _core->After(_core->Seconds(_core->options.loadDelaySeconds), [self, fill] {
            if (!fill) return self->OnAdFailedToLoad.Raise(self.get(), kNoFill);
            // The click is later stored in the core's list, and the loader holds the core. A
            // strong pointer here would close that circle and keep both alive; with a weak one, a
            // click after the loader is gone does nothing.
            std::weak_ptr<NativeLoader> weak = self;
            auto ad = std::make_shared<NativeAd>([weak] {
                if (auto loader = weak.lock())
                    loader->_core->After(
                        {}, [loader] { loader->OnNativeAdClicked.Raise(loader.get()); });
            });
            // Set before the event hands the ad out, so that views registered in the handler
            // already reach the core.
            ad->core = self->_core;
            self->OnNativeAdLoaded.Raise(self.get(), ad);
        });
    }

private:
    std::shared_ptr<Core> _core;
    std::string _unitId;
};

}  // namespace

// ---- The SDK -----------------------------------------------------------------------------------

TestModeAdmobSdk::TestModeAdmobSdk(TestModeAdOptions options, Engine::DelayTimer& timer,
                                   const DesktopUiThread& ui)
    : _core(std::make_shared<Core>(options, timer, ui)) {}

TestModeAdmobSdk::~TestModeAdmobSdk() {
    // The close of the ad on screen holds the ad, which holds the core: let go of it so that
    // nothing keeps itself alive.
    std::function<void()> close;
    // Declared after close, so the lock is released first and the ad held by close is destroyed
    // without the mutex held.
    std::lock_guard lock(_core->mutex);
    close = std::move(_core->closeCurrent);
}

void TestModeAdmobSdk::Initialize(std::function<void()> onComplete) {
    _core->RequireUiThread("Initialize");
    // An empty callback is accepted and skipped. Otherwise it goes through the timer with no
    // delay, as the other events do.
    if (onComplete) _core->After({}, std::move(onComplete));
}

std::shared_ptr<IAdmobBannerView> TestModeAdmobSdk::CreateBannerView(const std::string& unitId,
                                                                     AdmobAdSize, AdmobAdPosition) {
    // The size and position are ignored; Screen reports the fixed banner size of TestModeAdScreen.
    return std::make_shared<Banner>(_core, unitId);
}

std::shared_ptr<IAdmobInterstitialAd> TestModeAdmobSdk::CreateInterstitialAd(
    const std::string& unitId) {
    return std::make_shared<Interstitial>(_core, unitId);
}

std::shared_ptr<IAdmobRewardedAd> TestModeAdmobSdk::CreateRewardedAd(const std::string& unitId) {
    return std::make_shared<Rewarded>(_core, unitId);
}

std::shared_ptr<IAdmobNativeAdLoader> TestModeAdmobSdk::CreateNativeAdLoader(
    const std::string& unitId) {
    return std::make_shared<NativeLoader>(_core, unitId);
}

void TestModeAdmobSdk::RunOnUiThread(std::function<void()> action) {
    _core->ui.Run(std::move(action));
}

void TestModeAdmobSdk::RunOnMainThread(std::function<void()> action) {
    // Posts even when already on the main thread, unlike RunOnUiThread, which runs the action at
    // once there.
    _core->timer.Executor().Post(std::move(action));
}

TestModeAdScreen TestModeAdmobSdk::Screen() const {
    std::lock_guard lock(_core->mutex);
    TestModeAdScreen screen = _core->screen;
    // Works on a copy, in which the values that depend on the count and the clock are filled in at
    // each call.
    screen.bannerVisible = _core->visibleBanners > 0;
    if (screen.fullScreen == TestModeAdScreen::FullScreen::Rewarded) {
        const double shown = _core->Now() - _core->shownAt;
        // With rewardedSeconds at 5, a video shown for 2 seconds has 3 left; after 7 seconds the
        // result is held at 0 instead of going to -2.
        screen.rewardSecondsLeft = std::max(0.0, _core->options.rewardedSeconds - shown);
    }
    return screen;
}

// 0 matches any show number, so this closes whatever is open and returns false when nothing is.
bool TestModeAdmobSdk::CloseFullScreenAd() { return _core->CloseIf(0); }

// The index follows the order in which ads registered their views, starting at 0; one past the end
// returns false.
bool TestModeAdmobSdk::ClickNativeAd(std::size_t index) {
    std::function<void()> click;
    {
        std::lock_guard lock(_core->mutex);
        if (index >= _core->nativeClicks.size()) return false;
        // Copied so that the click runs after the lock is released, when the list may already be
        // growing again.
        click = _core->nativeClicks[index];
    }
    click();
    return true;
}

}  // namespace Platform
