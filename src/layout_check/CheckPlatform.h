#pragma once
// The platform of a layout check: everything a scene needs to be created, started and driven
// from page to page, and nothing that reaches outside this process. Settings live in memory
// (holding the language to show), HTTP requests and the ad SDKs are fakes that never answer, the
// browser, review service and Java bridge only record, and the screen is the phone being checked.
// The app's single-instance objects (current language, mute, notices, opener) of a scene made on
// it reach it through the scene.
#include <string>

#include "desktop/PangoTextMeasurer.h"
#include "language/LanguageId.h"
#include "platform/Services.h"
#include "platform/desktop/ConfiguredAppInfo.h"
#include "platform/desktop/DesktopFileSystem.h"
#include "platform/desktop/JsonRecordReader.h"
#include "platform/desktop/PhoneProfileScreen.h"
#include "platform/fake/FakeAdmobSdk.h"
#include "platform/fake/FakeAudio.h"
#include "platform/fake/FakeDevice.h"
#include "platform/fake/FakeHttpClient.h"
#include "platform/fake/FakeJavaBridge.h"
#include "platform/fake/FakeReviewService.h"
#include "platform/fake/FakeUnityAdsSdk.h"
#include "platform/fake/InMemorySettingsStore.h"
#include "platform/fake/RecordingBrowser.h"
#include "platform/fake/RecordingErrorReporter.h"
#include "platform/fake/RecordingLog.h"

namespace LayoutCheck {

class CheckPlatform {
public:
    // `assetsDir` is the scene's packaged assets; nothing is written anywhere.
    CheckPlatform(const std::string& assetsDir, Platform::PhoneProfileScreen::Profile phone,
                  Language::LanguageId language);
    ~CheckPlatform();
    CheckPlatform(const CheckPlatform&) = delete;
    CheckPlatform& operator=(const CheckPlatform&) = delete;

    Platform::Services& Services() { return _services; }
    const Platform::IScreen& Screen() const { return _screen; }
    // Error lines the scene logged (hooks that failed while it was driven).
    std::vector<std::string> Errors() const;

private:
    Platform::InMemorySettingsStore _settings;
    Platform::FakeHttpClient _http;
    Platform::DesktopFileSystem _files;
    Platform::RecordingLog _log;
    Platform::RecordingErrorReporter _reporter;
    Platform::FakeJavaBridge _java;
    Platform::FakeDevice _device;
    Platform::FakeAudio _audio;
    Platform::FakeReviewService _review;
    Platform::RecordingBrowser _browser;
    Platform::ConfiguredAppInfo _appInfo{"com.example.addonpage", "play.google.com"};
    Platform::PhoneProfileScreen _screen;
    Platform::FakeAdmobSdk _admob;
    Platform::FakeUnityAdsSdk _unityAds;
    Platform::JsonRecordReader _json;
    Desktop::PangoTextMeasurer _text;  // the measurer the window and screenshots lay text out with
    Platform::Services _services;
};

}  // namespace LayoutCheck
