#pragma once
// The desktop platform of one run of the app, built from the command line: settings, HTTP, files,
// log, error reports, the Java stand-ins, the device, sound, the review stand-in, the browser,
// the phone's screen and the test-mode ad SDKs; the app's single-instance objects reach them
// through the scene.
// Native notices go to the log (one "Notice: TEXT" line each) and, for the window and
// screenshots, to the toasts.
//
// It is built on the run's delay timer (app/AppRun.h makes it, and its executor, first): the
// test-mode ad SDKs count their delays on it and post their main-thread work to its executor.
// Whoever made the timer stops it before the platform goes.
#include <memory>

#include "app/Options.h"
#include "app/RunDirectories.h"
#include "app/TerminalProgressBar.h"
#include "platform/Services.h"
#include "platform/linux/ConsoleLog.h"
#include "platform/linux/DesktopDevice.h"
#include "platform/linux/PhoneProfileScreen.h"
#include "platform/linux/XdgOpenBrowser.h"
#include "platform/posix/ConfiguredAppInfo.h"
#include "platform/posix/CurlHttpClient.h"
#include "platform/posix/DesktopFileSystem.h"
#include "platform/posix/JsonLinesErrorReporter.h"
#include "platform/posix/LibzipArchiveReader.h"
#include "platform/posix/SqliteSettingsStore.h"
#include "platform/standins/DesktopJavaBridge.h"
#include "platform/standins/DesktopReviewService.h"
#include "platform/standins/TestModeAdSdks.h"
#include "window/PangoTextMeasurer.h"
#include "window/SdlAudio.h"
#include "window/Toasts.h"

namespace Engine {
class DelayTimer;
}

namespace App {

class AppPlatform {
public:
    AppPlatform(const Options& options, Engine::DelayTimer& timer);
    ~AppPlatform();
    AppPlatform(const AppPlatform&) = delete;
    AppPlatform& operator=(const AppPlatform&) = delete;

    Platform::Services& Services() { return _services; }
    // In the window (not --watch), the settings the start writes on its own (a first run's
    // defaults, --language) wait for the first frame: the runner writes them once it is shown.
    Platform::SqliteSettingsStore& SettingsStore() { return _settings; }
    Platform::ILog& Log() { return _log; }
    TerminalProgressBar& ProgressBar() { return _bar; }
    Window::Toasts& Toasts() { return _toasts; }
    // Called by the run loop after each frame: the scene time that new toasts are stamped with
    // (and that a run clock following the frames moves to); and what the test-mode ads put on
    // screen or took off it since the last frame, as log lines ("Test ad shown: Admob
    // Interstitial test-interstitial", "Test ad closed: ...").
    void SetNow(double now);
    Platform::TestModeAdSdks& Ads() { return *_ads; }
    Platform::SdlAudio& Audio() { return *_audio; }
    // The log for the scene's notice bridge (UI::NativeMessageBoxShowerWrapper::UseLog).
    Platform::ILog& NoticeBridgeLog() { return _noticeLog; }

private:
    // The log of the notice wrapper, which logs each notice's text after showing it: the notice
    // sink has already logged it as "Notice: TEXT", so its information lines are dropped.
    class NoticeLog : public Platform::ILog {
    public:
        explicit NoticeLog(Platform::ILog& log) : _log(log) {}
        void Info(std::string_view line) override;
        void Error(std::string_view line) override;

    private:
        Platform::ILog& _log;
    };

    Engine::DelayTimer& _timer;
    RunDirectories _dirs;
    Platform::DesktopFileSystem _files;
    TerminalProgressBar _bar;
    Platform::ConsoleLog _log;
    Platform::SqliteSettingsStore _settings;
    Platform::CurlHttpClient _http;
    Platform::LibzipArchiveReader _archives;
    Platform::JsonLinesErrorReporter _reporter;
    Platform::DesktopJavaBridge _java;
    Platform::DesktopDevice _device;
    NoticeLog _noticeLog;
    std::unique_ptr<Platform::SdlAudio> _audio;
    Platform::DesktopReviewService _review;
    Platform::XdgOpenBrowser _browser;
    Platform::ConfiguredAppInfo _appInfo;
    Platform::PhoneProfileScreen _screen;
    std::unique_ptr<Platform::TestModeAdSdks> _ads;
    Window::PangoTextMeasurer _text;
    Platform::Services _services;
    Window::Toasts _toasts;
    double _now = 0;
    std::string _adOnScreen;  // the full-screen test ad last seen, "" for none
    bool _bannerOnScreen = false;
};

}  // namespace App
