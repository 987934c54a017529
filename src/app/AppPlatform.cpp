#include "app/AppPlatform.h"

#include <cstdlib>
#include <filesystem>

#include "addon_load/AndroidContentOpenerWrapper.h"
#include "addon_load/NativeMessageBoxShowerWrapper.h"
#include "engine/UnobservedFailures.h"
#include "engine/Scene.h"
#include "language/NowLanguage.h"
#include "utils/audio/AudioMuteChanger.h"

namespace App {

namespace {

Platform::DesktopFileSystem::Options FileOptions(const Options& o) {
    std::string assets = o.assetsDir;
    // A scene's assets folder holds the files packaged with the app, as on the phone.
    if (assets.empty() && !o.sceneDir.empty()) assets = (std::filesystem::path(o.sceneDir) / "assets").string();
    // Paths given relative to the working directory stay right whatever opens them later.
    auto absolute = [](const std::string& path) {
        return path.empty() ? path : std::filesystem::absolute(path).lexically_normal().string();
    };
    return {absolute(o.dataDir), absolute(assets), absolute(o.deviceRoot)};
}

Platform::ConsoleLog::Options LogOptions(const std::string& dataDir, TerminalProgressBar& bar) {
    Platform::ConsoleLog::Options options;
    options.logFilePath = Platform::IFileSystem::Combine(dataDir, "app.log");
    options.listener = [&bar](Platform::LogLevel, std::string_view) { bar.Interrupt(); };
    return options;
}

Platform::CurlHttpOptions HttpOptions(const Options& o) {
    Platform::CurlHttpOptions options;
    options.lowSpeedTimeSeconds = o.stallSeconds;
    // The window's install has the same overall bound as the headless run's.
    options.maxTransferSeconds = static_cast<long>(o.timeout);
    return options;
}

// Sound through SDL; headless runs (and machines without a sound device) play into SDL's dummy
// driver, so that sounds load and play the same way everywhere.
std::unique_ptr<Platform::SdlAudio> OpenAudio(const Options& o, Platform::ILog& log) {
    if (ModeOf(o) != Mode::Window) setenv("SDL_AUDIODRIVER", "dummy", 0);
    try {
        return std::make_unique<Platform::SdlAudio>();
    } catch (const std::exception& e) {
        log.Error(std::string("No sound: ") + e.what());
        setenv("SDL_AUDIODRIVER", "dummy", 1);
        return std::make_unique<Platform::SdlAudio>();
    }
}

Platform::DesktopReviewService::Outcome ReviewOutcome(const std::string& name) {
    using Outcome = Platform::DesktopReviewService::Outcome;
    if (name == "request-fails") return Outcome::RequestFails;
    if (name == "launch-fails") return Outcome::LaunchFails;
    return Outcome::Success;
}

Platform::PhoneProfileScreen::Profile Phone(const Options& o) {
    Platform::PhoneProfileScreen::Profile profile;
    profile.width = o.phoneWidth;
    profile.height = o.phoneHeight;
    return profile;
}

Platform::TestModeAdOptions AdOptions(const Options& o) {
    Platform::TestModeAdOptions ads;
    ads.loadDelaySeconds = o.adLoadDelay;
    ads.fillRate = o.adFillRate;
    ads.rewardedSeconds = o.adRewardSeconds;
    ads.autoCloseSeconds = o.adAutoClose >= 0 ? o.adAutoClose : (ModeOf(o) == Mode::Window ? 0.0 : 1.0);
    return ads;
}

}  // namespace

AppPlatform::AppPlatform(const Options& options)
    : _files(FileOptions(options)),
      _bar(stderr, options.progressBar),
      _log(LogOptions(_files.PersistentDataPath(), _bar)),
      _settings(_files.PersistentDataPath()),
      _http(HttpOptions(options)),
      _reporter(_files.PersistentDataPath()),
      _java(_log,
            [&] {
                Platform::DesktopJavaBridge::Options java;
                java.openerProgram = options.opener;
                // A notice is both a log line (headless runs read them) and a toast.
                java.noticeSink = [this](const std::string& text) {
                    _log.Info("Notice: " + text);
                    _toasts.Show(text, _now);
                };
                return java;
            }()),
      _device(_files),
      _audio(OpenAudio(options, _log)),
      _review(_log, ReviewOutcome(options.reviewOutcome)),
      _browser(_log, options.browser),
      _appInfo(options.packageId),
      _screen(Phone(options)),
      _ads(Platform::MakeTestModeAdSdks(AdOptions(options))),
      _services{_settings, _http, _files, _log,     _reporter, _java,
                _device,   *_audio, _review, _browser, _appInfo,  _screen} {
    _ads->AddTo(_services);
    _services.text = &_text;
    _services.archives = &_archives;
    Engine::UnobservedFailures::SetLog(&_log);
    Language::NowLanguage::Bind(_settings, _device);
    UI::NativeMessageBoxShowerWrapper::Bind(_java, _log);
    AddonLoad::AndroidContentOpenerWrapper::Bind(_java);
    Utils::AudioMuteChanger::Bind(_settings, *_audio);
}

namespace {
std::string Describe(const Platform::TestModeAdScreen& screen) {
    using FullScreen = Platform::TestModeAdScreen::FullScreen;
    if (screen.fullScreen == FullScreen::None) return {};
    return screen.network + (screen.fullScreen == FullScreen::Interstitial ? " Interstitial " : " Rewarded ") +
           screen.unitId;
}
}  // namespace

void AppPlatform::SetNow(double now) {
    _now = now;
    const Platform::TestModeAdScreen admob = _ads->admob.Screen();
    const Platform::TestModeAdScreen unity = _ads->unityAds.Screen();
    std::string onScreen = Describe(admob);
    if (onScreen.empty()) onScreen = Describe(unity);
    if (onScreen != _adOnScreen) {
        if (!_adOnScreen.empty()) _log.Info("Test ad closed: " + _adOnScreen);
        if (!onScreen.empty()) _log.Info("Test ad shown: " + onScreen);
        _adOnScreen = onScreen;
    }
    const bool banner = admob.bannerVisible || unity.bannerVisible;
    if (banner != _bannerOnScreen) {
        _log.Info(banner ? std::string("Test banner shown: ") + (admob.bannerVisible ? "Admob" : "UnityAds")
                         : std::string("Test banner hidden"));
        _bannerOnScreen = banner;
    }
}

AppPlatform::SceneAttachment AppPlatform::AttachScene(Engine::Scene& scene) {
    _ads->BindMainThread([&scene](std::function<void()> action) { scene.Executor().Post(std::move(action)); });
    return SceneAttachment(*this);
}

AppPlatform::~AppPlatform() {
    _ads->Shutdown();
    Engine::UnobservedFailures::SetLog(nullptr);
}

}  // namespace App
