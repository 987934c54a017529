#include "app/WindowRunner.h"

#include <cstdio>
#include <optional>

#include "app/AppPlatform.h"
#include "app/AppScene.h"
#include "app/DownloadFailures.h"
#include "app/StopSignals.h"
#include "desktop/WindowApp.h"

namespace App {

int RunWindow(const Options& options) {
    Desktop::WindowSettings settings;
    settings.phoneWidth = options.phoneWidth;
    settings.phoneHeight = options.phoneHeight;
    settings.scale = options.scale;
    settings.title = "addon-app: " + options.sceneDir;
    settings.quitAfter = options.quitAfter;
    settings.capture = options.capture;
    settings.closeRequested = [] { return StopSignals::StopRequested(); };
    AppPlatform* shown = nullptr;  // the platform, once made, logs that the first frame is up
    settings.onFirstFrame = [&shown] {
        if (!shown) return;
        shown->Log().Info("First frame shown");
        // Sound starts once the app is on screen, so that opening it does not hold up the first frame.
        if (const std::string error = shown->Audio().OpenDevice(); !error.empty()) shown->Log().Error("No sound: " + error);
    };
    std::unique_ptr<Desktop::WindowApp> window;
    try {
        window = std::make_unique<Desktop::WindowApp>(settings);
    } catch (const Desktop::NoDisplayError& e) {
        std::fprintf(stderr,
                     "addon-app: cannot open the window: %s.\n"
                     "Without a display, run the scene headless (--headless, or --script FILE) or draw it with\n"
                     "--screenshot FILE --at SECONDS; see --help.\n",
                     e.what());
        return 2;
    }
    AppPlatform platform(options);
    shown = &platform;
    window->ShowTestAds(platform.Ads());
    std::unique_ptr<Engine::Scene> scene = MakeScene(options, platform.Services());
    const AppPlatform::SceneAttachment attached = platform.AttachScene(*scene);
    std::optional<DownloadFailures> failures;
    if (AddonLoad::AddonLoader* loader = FindLoader(*scene))
        failures.emplace(*loader, platform.Services().files.StreamingAssetsPath());
    const auto onFrame = [&](double now) { platform.SetNow(now); };
    const long frames = window->Run(*scene, platform.Toasts(), onFrame);
    platform.Log().Info("Window closed after " + std::to_string(frames) + " frames");
    if (StopSignals::StopRequested()) {
        StopDownload(*scene, [&] { window->Step(*scene, platform.Toasts(), 1.0f / 60, onFrame); });
        throw Stopped();
    }
    return 0;
}

}  // namespace App
