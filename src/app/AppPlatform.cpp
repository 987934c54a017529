#include "app/AppPlatform.h"

#include <filesystem>

#include "addon_load/AndroidContentOpenerWrapper.h"
#include "addon_load/NativeMessageBoxShowerWrapper.h"
#include "engine/UnobservedFailures.h"
#include "language/NowLanguage.h"

namespace App {

namespace {

Platform::DesktopFileSystem::Options FileOptions(const Options& o) {
    std::string assets = o.assetsDir;
    // A scene's assets folder holds the files packaged with the app, as on the phone.
    if (assets.empty() && !o.sceneDir.empty()) assets = (std::filesystem::path(o.sceneDir) / "assets").string();
    return {o.dataDir, assets, o.deviceRoot};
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
    return options;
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
      _services{_settings, _http, _files, _log, _reporter, _java, _device} {
    Engine::UnobservedFailures::SetLog(&_log);
    Language::NowLanguage::Bind(_settings, _device);
    UI::NativeMessageBoxShowerWrapper::Bind(_java, _log);
    AddonLoad::AndroidContentOpenerWrapper::Bind(_java);
}

AppPlatform::~AppPlatform() { Engine::UnobservedFailures::SetLog(nullptr); }

}  // namespace App
