#include "layout_check/CheckPlatform.h"

#include "engine/UnobservedFailures.h"
#include "language/NowLanguage.h"

namespace LayoutCheck {

namespace {
Platform::DesktopFileSystem::Options Files(const std::string& assetsDir) {
    // Only the assets are read; the data directory and the device are never reached, because no
    // download or open is started.
    return {"/nonexistent/addon-app-layout-check/data", assetsDir, "/nonexistent/addon-app-layout-check/device"};
}
}  // namespace

CheckPlatform::CheckPlatform(const std::string& assetsDir, Platform::PhoneProfileScreen::Profile phone,
                             Language::LanguageId language)
    : _files(Files(assetsDir)),
      _device(static_cast<int>(language)),
      _screen(phone),
      _services{_settings, _http, _files, _log, _reporter, _java, _device, _audio, _review, _browser, _appInfo, _screen} {
    _services.admob = &_admob;
    _services.unityAds = &_unityAds;
    _services.json = &_json;
    _services.text = &_text;
    _settings.SetInt(Language::NowLanguage::LANGKEY, static_cast<int>(language));
    Engine::UnobservedFailures::SetLog(&_log);
}

CheckPlatform::~CheckPlatform() { Engine::UnobservedFailures::SetLog(nullptr); }

std::vector<std::string> CheckPlatform::Errors() const { return _log.Errors(); }

}  // namespace LayoutCheck
