#include "app/AppPlatform.h"

#include <cstdlib>
#include <filesystem>

#include "engine/DelayTimer.h"
#include "engine/UnobservedFailures.h"
#include "language/NowLanguage.h"
#include "language/records/LanguageId.h"
#include "platform/AppFileNames.h"

namespace App {

namespace {

Language::LanguageId LanguageOf(const Options& options) {
    if (options.language == "pt") return Language::LanguageId::Portuguese;
    if (options.language == "id") return Language::LanguageId::Indonesian;
    return Language::LanguageId::English;
}

Platform::DesktopFileSystem::Options FileOptions(const RunDirectories& dirs) {
    return {dirs.DataDir(), dirs.AssetsDir(), dirs.DeviceRoot()};
}

Platform::ConsoleLog::Options LogOptions(const std::string& dataDir, TerminalProgressBar& bar) {
    Platform::ConsoleLog::Options options;
    options.logFilePath =
        Platform::IFileSystem::Combine(dataDir, std::string(Platform::AppFileNames::Log));
    options.listener = [&bar](Platform::LogLevel, std::string_view) { bar.Interrupt(); };
    return options;
}

Platform::CurlHttpOptions HttpOptions(const Options& o, Platform::ILog& log) {
    Platform::CurlHttpOptions options;
    options.log = &log;
    options.lowSpeedTimeSeconds = o.stallSeconds;
    // The window's install has the same overall bound as the headless run's.
    options.maxTransferSeconds = static_cast<long>(o.timeout);
    return options;
}

// Sound through SDL for the window, opened when the first sound plays (or after the first
// frame); the modes without a window load sounds the same way and play none.
Platform::SdlAudio::Output AudioOutput(const Options& o) {
    return ModeOf(o) == Mode::Window ? Platform::SdlAudio::Output::Device
                                     : Platform::SdlAudio::Output::Silent;
}

// Any other name, the empty one included, gives Success.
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

Platform::TestModeAdOptions AdOptions(const Options& o, Platform::ILog& log) {
    Platform::TestModeAdOptions ads;
    ads.log = &log;
    ads.loadDelaySeconds = o.adLoadDelay;
    ads.fillRate = o.adFillRate;
    ads.rewardedSeconds = o.adRewardSeconds;
    ads.autoCloseSeconds =
        o.adAutoClose >= 0 ? o.adAutoClose : (ModeOf(o) == Mode::Window ? 0.0 : 1.0);
    return ads;
}

}  // namespace

AppPlatform::AppPlatform(const Options& options, Engine::DelayTimer& timer)
    : _timer(timer),
      _dirs(options),
      _files(FileOptions(_dirs)),
      _bar(stderr, options.progressBar),
      _log(LogOptions(_files.PersistentDataPath(), _bar)),
      _settings(_files.PersistentDataPath()),
      _http(HttpOptions(options, _log)),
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
      _noticeLog(_log),
      _audio(std::make_unique<Platform::SdlAudio>(AudioOutput(options))),
      _review(_log, ReviewOutcome(options.reviewOutcome)),
      _browser(_log, options.browser),
      _appInfo(options.packageId),
      _screen(Phone(options)),
      _ads(Platform::MakeTestModeAdSdks(AdOptions(options, _log), timer)),
      _services{.settings = _settings,
                .http = _http,
                .files = _files,
                .log = _log,
                .reporter = _reporter,
                .java = _java,
                .device = _device,
                .audio = *_audio,
                .review = _review,
                .browser = _browser,
                .appInfo = _appInfo,
                .screen = _screen,
                .admob = _ads->admob,
                .unityAds = _ads->unityAds,
                .json = _ads->json,
                .text = _text,
                .archives = _archives} {
    Engine::UnobservedFailures::SetLog(&_log);
    // A sync can take tens of milliseconds on a phone's flash: none on the way to the first frame.
    if (ModeOf(options) == Mode::Window && !options.watch) _settings.HoldWrites();
    // Stored as the user's choice, so that the app's own start picks it over an earlier choice
    // and over the device language, as it picks a language chosen in the dropdown.
    if (!options.language.empty())
        _settings.SetInt(Language::NowLanguage::LANGKEY, static_cast<int>(LanguageOf(options)));
}

void AppPlatform::NoticeLog::Info(std::string_view) {}

void AppPlatform::NoticeLog::Error(std::string_view line) { _log.Error(line); }

namespace {
// The empty result means that no full-screen ad is up, and SetNow relies on that to tell opening
// from closing.
std::string Describe(const Platform::TestModeAdScreen& screen) {
    using FullScreen = Platform::TestModeAdScreen::FullScreen;
    if (screen.fullScreen == FullScreen::None) return {};
    return screen.network +
           (screen.fullScreen == FullScreen::Interstitial ? " Interstitial " : " Rewarded ") +
           screen.unitId;
}
}  // namespace

void AppPlatform::SetNow(double now) {
    _now = now;
    // What is due by then has come before the screen is read (with a run clock on the frames).
    _timer.Advance(now);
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
        _log.Info(banner ? std::string("Test banner shown: ") +
                               (admob.bannerVisible ? "Admob" : "UnityAds")
                         : std::string("Test banner hidden"));
        _bannerOnScreen = banner;
    }
}

AppPlatform::~AppPlatform() { Engine::UnobservedFailures::SetLog(nullptr); }

}  // namespace App
