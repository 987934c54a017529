#pragma once
// The platform of a layout check: everything a scene needs to be created, started and driven
// from page to page, and nothing that reaches outside this process. These are the desktop's own
// services in their sealed forms: settings live in memory (holding the language to show), the
// network never answers (UnansweredNetwork), the log and error reports are kept in memory, the
// browser only records, sound is silent (as in the headless modes), the review stand-in answers
// as on the desktop, the Java stand-ins have no opener program, the device has no environment
// and sees no installed app, and the screen is the phone being checked, its texts measured at the
// phone's font scale (the text size setting: 1 as shipped, up to 2).
// The app's single-instance objects (current language, mute, notices, opener) of a scene made on
// it reach it through the scene.
#include <string>

#include "language/records/LanguageId.h"
#include "platform/Services.h"
#include "platform/linux/DesktopDevice.h"
#include "platform/linux/PhoneProfileScreen.h"
#include "platform/posix/ConfiguredAppInfo.h"
#include "platform/posix/DesktopFileSystem.h"
#include "platform/posix/JsonRecordReader.h"
#include "platform/standins/DesktopJavaBridge.h"
#include "platform/standins/DesktopReviewService.h"
#include "platform/standins/InMemorySettingsStore.h"
#include "platform/standins/RecordingBrowser.h"
#include "platform/standins/RecordingErrorReporter.h"
#include "platform/standins/RecordingLog.h"
#include "platform/standins/UnansweredNetwork.h"
#include "window/PangoTextMeasurer.h"
#include "window/SdlAudio.h"

namespace LayoutCheck {

class CheckPlatform {
public:
    // `assetsDir` is the scene's packaged assets; nothing is written anywhere.
    CheckPlatform(const std::string& assetsDir, Platform::PhoneProfileScreen::Profile phone,
                  Language::LanguageId language, float fontScale = 1);
    ~CheckPlatform();
    CheckPlatform(const CheckPlatform&) = delete;
    CheckPlatform& operator=(const CheckPlatform&) = delete;

    Platform::Services& Services() { return _services; }
    const Platform::IScreen& Screen() const { return _screen; }
    // Error lines the scene logged (hooks that failed while it was driven).
    std::vector<std::string> Errors() const;

private:
    Platform::InMemorySettingsStore _settings;
    Platform::UnansweredHttpClient _http;
    Platform::DesktopFileSystem _files;
    Platform::RecordingLog _log;
    Platform::RecordingErrorReporter _reporter;
    Platform::DesktopJavaBridge _java;
    Platform::DesktopDevice _device;
    Platform::SdlAudio _audio{Platform::SdlAudio::Output::Silent};
    Platform::DesktopReviewService _review{_log};
    Platform::RecordingBrowser _browser;
    Platform::ConfiguredAppInfo _appInfo{ADDON_APP_ID, "play.google.com"};
    Platform::PhoneProfileScreen _screen;
    Platform::UnansweredAdmobSdk _admob;
    Platform::UnansweredUnityAdsSdk _unityAds;
    Platform::JsonRecordReader _json;
    Window::PangoTextMeasurer _text;  // the measurer the window and screenshots lay text out with
    Platform::Services _services;
};

}  // namespace LayoutCheck
