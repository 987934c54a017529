#include "layout_check/CheckPlatform.h"

#include "engine/UnobservedFailures.h"
#include "language/NowLanguage.h"
#include "platform/UnconfiguredServices.h"

namespace LayoutCheck {

namespace {
Platform::DesktopFileSystem::Options Files(const std::string& assetsDir) {
    // Only the assets are read; the data directory and the device are never reached, because no
    // download or open is started.
    return {"/nonexistent/addon-app-layout-check/data", assetsDir,
            "/nonexistent/addon-app-layout-check/device"};
}

// Notices go to the log as information lines; an open (which the check never starts) opens nothing.
Platform::DesktopJavaBridge::Options NoOpener() {
    Platform::DesktopJavaBridge::Options options;
    options.openerProgram = "";
    return options;
}
}  // namespace

CheckPlatform::CheckPlatform(const std::string& assetsDir,
                             Platform::PhoneProfileScreen::Profile phone,
                             Language::LanguageId language, float fontScale)
    : _files(Files(assetsDir)),
      _java(_log, NoOpener()),
      _device([](const char*) -> const char* { return nullptr; }, &_files),
      _screen(phone),
      _text(fontScale),
      _services{.settings = _settings,
                .http = _http,
                .files = _files,
                .log = _log,
                .reporter = _reporter,
                .java = _java,
                .device = _device,
                .audio = _audio,
                .review = _review,
                .browser = _browser,
                .appInfo = _appInfo,
                .screen = _screen,
                .admob = _admob,
                .unityAds = _unityAds,
                .json = _json,
                .text = _text,
                // No download starts, so no archive is ever looked into.
                .archives = Platform::Unconfigured::Archives()} {
    _settings.SetInt(Language::NowLanguage::LANGKEY, static_cast<int>(language));
    Engine::UnobservedFailures::SetLog(&_log);
}

CheckPlatform::~CheckPlatform() { Engine::UnobservedFailures::SetLog(nullptr); }

std::vector<std::string> CheckPlatform::Errors() const { return _log.Errors(); }

}  // namespace LayoutCheck
