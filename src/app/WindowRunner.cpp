#include "app/WindowRunner.h"

#include <cstdio>

#include "app/AppPlatform.h"
#include "app/AppScene.h"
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
    std::unique_ptr<Engine::Scene> scene = MakeScene(options, platform.Services());
    const AppPlatform::SceneAttachment attached = platform.AttachScene(*scene);
    const long frames = window->Run(*scene, platform.Toasts(), [&](double now) { platform.SetNow(now); });
    platform.Log().Info("Window closed after " + std::to_string(frames) + " frames");
    return 0;
}

}  // namespace App
