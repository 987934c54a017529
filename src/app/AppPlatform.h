#pragma once
// The desktop platform of one run of the app, built from the command line: settings, HTTP, files,
// log, error reports, the Java stand-ins and the device, bound to the app's single-instance
// objects. Native notices go to the log and, for the window and screenshots, to the toasts.
#include <memory>

#include "app/Options.h"
#include "app/TerminalProgressBar.h"
#include "desktop/Toasts.h"
#include "platform/Services.h"
#include "platform/desktop/ConsoleLog.h"
#include "platform/desktop/CurlHttpClient.h"
#include "platform/desktop/DesktopDevice.h"
#include "platform/desktop/DesktopFileSystem.h"
#include "platform/desktop/DesktopJavaBridge.h"
#include "platform/desktop/JsonLinesErrorReporter.h"
#include "platform/desktop/SqliteSettingsStore.h"

namespace App {

class AppPlatform {
public:
    explicit AppPlatform(const Options& options);
    ~AppPlatform();
    AppPlatform(const AppPlatform&) = delete;
    AppPlatform& operator=(const AppPlatform&) = delete;

    Platform::Services& Services() { return _services; }
    Platform::ILog& Log() { return _log; }
    TerminalProgressBar& ProgressBar() { return _bar; }
    Desktop::Toasts& Toasts() { return _toasts; }
    // Scene time that new toasts are stamped with; the run loop keeps it current.
    void SetNow(double now) { _now = now; }

private:
    Platform::DesktopFileSystem _files;
    TerminalProgressBar _bar;
    Platform::ConsoleLog _log;
    Platform::SqliteSettingsStore _settings;
    Platform::CurlHttpClient _http;
    Platform::JsonLinesErrorReporter _reporter;
    Platform::DesktopJavaBridge _java;
    Platform::DesktopDevice _device;
    Platform::Services _services;
    Desktop::Toasts _toasts;
    double _now = 0;
};

}  // namespace App
