#include "app/HeadlessRunner.h"

#include <chrono>
#include <cstdio>
#include <optional>
#include <thread>

#include "addon_load/AddonLoader.h"
#include "addon_load/AndroidContentOpenerWrapper.h"
#include "addon_load/NativeMessageBoxShowerWrapper.h"
#include "app/DemoScene.h"
#include "app/TerminalProgressBar.h"
#include "engine/Scene.h"
#include "engine/UnobservedFailures.h"
#include "language/NowLanguage.h"
#include "platform/Services.h"
#include "platform/desktop/ConsoleLog.h"
#include "platform/desktop/CurlHttpClient.h"
#include "platform/desktop/DesktopDevice.h"
#include "platform/desktop/DesktopFileSystem.h"
#include "platform/desktop/DesktopJavaBridge.h"
#include "platform/desktop/JsonLinesErrorReporter.h"
#include "platform/desktop/SqliteSettingsStore.h"

namespace App {

int RunHeadless(const Options& options) {
    using namespace Platform;
    DesktopFileSystem files(DesktopFileSystem::Options{options.dataDir, options.assetsDir, options.deviceRoot});
    const std::string data = files.PersistentDataPath();

    TerminalProgressBar bar(stderr, options.progressBar);
    ConsoleLog::Options logOptions;
    logOptions.logFilePath = IFileSystem::Combine(data, "app.log");
    logOptions.listener = [&bar](LogLevel, std::string_view) { bar.Interrupt(); };
    ConsoleLog log(logOptions);
    SqliteSettingsStore settings(data);
    CurlHttpOptions httpOptions;
    httpOptions.lowSpeedTimeSeconds = options.stallSeconds;
    CurlHttpClient http(httpOptions);
    JsonLinesErrorReporter reporter(data);
    DesktopJavaBridge::Options javaOptions;
    javaOptions.openerProgram = options.opener;
    DesktopJavaBridge java(log, javaOptions);
    DesktopDevice device;
    Services services{settings, http, files, log, reporter, java, device};

    Engine::UnobservedFailures::SetLog(&log);
    Language::NowLanguage::Bind(settings, device);
    UI::NativeMessageBoxShowerWrapper::Bind(java, log);
    AddonLoad::AndroidContentOpenerWrapper::Bind(java);

    Engine::Scene scene(&services);
    AddonLoad::AddonLoader& loader = BuildDemoScene(scene, options.serverPath);
    loader.SetModName(options.addonName);

    std::optional<AddonLoad::AddonLoadResult> result;
    loader.OnModLoadStart.Add([&] { log.Info("Installing " + options.addonName); });
    loader.OnModProgressUpdate.Add([&](float p) { bar.Show(p); });
    loader.OnModLoadEnd.Add([&](AddonLoad::AddonLoadResult r) {
        bar.Finish();
        result = r;
    });

    const auto frame = std::chrono::duration<double>(options.frameTime);
    auto step = [&] {
        const auto begin = std::chrono::steady_clock::now();
        scene.Frame(static_cast<float>(options.frameTime));
        if (!options.fast) std::this_thread::sleep_until(begin + frame);
    };

    step();  // creation and start hooks
    loader.AddonLoad();
    const long maxFrames = static_cast<long>(options.timeout / options.frameTime) + 1;
    for (long i = 0; i < maxFrames && !result; ++i) step();
    bar.Finish();
    if (!result) {
        log.Error("The install did not end within " + std::to_string(options.timeout) + " seconds of frame time");
        loader.StopLoadingAddon();
        for (int i = 0; i < 3 && !result; ++i) step();
        std::printf("AddonLoadResult: none\n");
        return 1;
    }
    std::printf("AddonLoadResult: %s\n", AddonLoad::ToString(*result));
    std::fflush(stdout);
    if (*result == AddonLoad::AddonLoadResult::Success && options.open) {
        loader.OpenAddon();
        step();
    }
    Engine::UnobservedFailures::SetLog(nullptr);
    return *result == AddonLoad::AddonLoadResult::Success ? 0 : 1;
}

}  // namespace App
