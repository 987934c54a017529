#include "layout_check/CheckPlatform.h"

#include "addon_load/AndroidContentOpenerWrapper.h"
#include "addon_load/NativeMessageBoxShowerWrapper.h"
#include "engine/UnobservedFailures.h"
#include "language/NowLanguage.h"
#include "utils/audio/AudioMuteChanger.h"

namespace LayoutCheck {

namespace {
Platform::DesktopFileSystem::Options Files(const std::string& assetsDir) {
    // Only the assets are read; the data directory and the device are never reached, because no
    // download or open is started.
    return {"/nonexistent/addon-app-layout-check/data", assetsDir, "/nonexistent/addon-app-layout-check/device"};
}

// Notices go to the log as information lines; an open (which the check never starts) opens nothing.
Platform::DesktopJavaBridge::Options NoOpener() {
    Platform::DesktopJavaBridge::Options options;
    options.openerProgram = "";
    return options;
}
}  // namespace

CheckPlatform::CheckPlatform(const std::string& assetsDir, Platform::PhoneProfileScreen::Profile phone,
                             Language::LanguageId language)
    : _files(Files(assetsDir)),
      _java(_log, NoOpener()),
      _device([](const char*) -> const char* { return nullptr; }, &_files),
      _screen(phone),
      _services{_settings, _http, _files, _log, _reporter, _java, _device, _audio, _review, _browser, _appInfo, _screen} {
    _services.admob = &_admob;
    _services.unityAds = &_unityAds;
    _services.json = &_json;
    _services.text = &_text;
    _settings.SetInt(Language::NowLanguage::LANGKEY, static_cast<int>(language));
    Engine::UnobservedFailures::SetLog(&_log);
    Language::NowLanguage::Bind(_settings, _device);
    Language::NowLanguage::Reset();
    UI::NativeMessageBoxShowerWrapper::Bind(_java, _log);
    AddonLoad::AndroidContentOpenerWrapper::Bind(_java);
    Utils::AudioMuteChanger::Bind(_settings, _audio);
    Utils::AudioMuteChanger::Reset();
}

CheckPlatform::~CheckPlatform() {
    Language::NowLanguage::Reset();
    Utils::AudioMuteChanger::Reset();
    Engine::UnobservedFailures::SetLog(nullptr);
}

std::vector<std::string> CheckPlatform::Errors() const { return _log.Errors(); }

}  // namespace LayoutCheck
