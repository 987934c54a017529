#include "app/HeadlessRunner.h"

#include <chrono>
#include <cmath>
#include <cstdio>
#include <optional>
#include <thread>

#include "addon_load/AddonLoader.h"
#include "app/AppPlatform.h"
#include "app/AppScene.h"
#include "desktop/SceneRenderer.h"
#include "scene/SceneScript.h"
#include "scene/registry/BuiltInTypes.h"

namespace App {

namespace {

// Steps frames at the fixed frame time (waiting it out unless --fast) and takes the screenshot
// asked for once its time has come.
class Stepper {
public:
    Stepper(const Options& options, Engine::Scene& scene, AppPlatform& platform)
        : _options(options), _scene(scene), _platform(platform) {}

    void Step() {
        const auto begin = std::chrono::steady_clock::now();
        _scene.Frame(static_cast<float>(_options.frameTime));
        _platform.SetNow(_scene.GetTime().UnscaledNow());
        if (ScreenshotDue()) TakeScreenshot(_options.screenshot);
        if (!_options.fast) std::this_thread::sleep_until(begin + std::chrono::duration<double>(_options.frameTime));
    }
    bool ScreenshotDue() const {
        return !_options.screenshot.empty() && !_shotTaken &&
               _scene.GetTime().UnscaledNow() + 1e-9 >= _options.screenshotAt;
    }
    bool ScreenshotTaken() const { return _shotTaken; }
    void TakeScreenshot(const std::string& file) {
        const double scale = _options.scale > 0 ? _options.scale : 1;
        const int w = static_cast<int>(std::lround(_options.phoneWidth * scale));
        const int h = static_cast<int>(std::lround(_options.phoneHeight * scale));
        // The picture shows what the window would: the scene, the test-mode ads and the toasts.
        const Desktop::Overlays overlays{_platform.Toasts().Visible(_scene.GetTime().UnscaledNow()),
                                         {_platform.Ads().admob.Screen(), _platform.Ads().unityAds.Screen()}};
        _renderer.DrawToPng(_scene, file, w, h, overlays);
        if (file == _options.screenshot) _shotTaken = true;
        _platform.Log().Info("Screenshot " + file + " at " + std::to_string(_scene.GetTime().UnscaledNow()) + " s");
    }

private:
    const Options& _options;
    Engine::Scene& _scene;
    AppPlatform& _platform;
    Desktop::SceneRenderer _renderer;
    bool _shotTaken = false;
};

int RunScript(const Options& options, Engine::Scene& scene, Stepper& stepper) {
    SceneFile::SceneScript::Hooks hooks;
    hooks.step = [&] { stepper.Step(); };
    hooks.print = [](const std::string& line) {
        std::printf("%s\n", line.c_str());
        std::fflush(stdout);
    };
    hooks.screenshot = [&](const std::string& file) { stepper.TakeScreenshot(file); };
    try {
        // A script that does not parse runs nothing, not even the first frame.
        const SceneFile::SceneScript script = SceneFile::SceneScript::FromFile(options.script);
        stepper.Step();  // creation and start hooks
        script.Run(scene, SceneFile::BuiltInTypes(), hooks);
    } catch (const SceneFile::ScriptError& e) {
        std::fprintf(stderr, "addon-app: %s\n", e.what());
        return 1;
    }
    if (!options.screenshot.empty() && !stepper.ScreenshotTaken()) stepper.TakeScreenshot(options.screenshot);
    return 0;
}

int RunInstall(const Options& options, AppPlatform& platform, AddonLoad::AddonLoader& loader, Stepper& stepper) {
    Platform::ILog& log = platform.Log();
    TerminalProgressBar& bar = platform.ProgressBar();
    std::optional<AddonLoad::AddonLoadResult> result;
    loader.OnModLoadStart.Add([&] { log.Info("Installing " + loader.ModName()); });
    loader.OnModProgressUpdate.Add([&](float p) { bar.Show(p); });
    loader.OnModLoadEnd.Add([&](AddonLoad::AddonLoadResult r) {
        bar.Finish();
        result = r;
    });

    stepper.Step();  // creation and start hooks
    loader.AddonLoad();
    const long maxFrames = static_cast<long>(options.timeout / options.frameTime) + 1;
    for (long i = 0; i < maxFrames && !result; ++i) stepper.Step();
    bar.Finish();
    if (!result) {
        log.Error("The install did not end within " + std::to_string(options.timeout) + " seconds of frame time");
        loader.StopLoadingAddon();
        for (int i = 0; i < 3 && !result; ++i) stepper.Step();
        std::printf("AddonLoadResult: none\n");
        return 1;
    }
    std::printf("AddonLoadResult: %s\n", AddonLoad::ToString(*result));
    std::fflush(stdout);
    if (*result == AddonLoad::AddonLoadResult::Success && options.open) {
        loader.OpenAddon();
        stepper.Step();
    }
    return *result == AddonLoad::AddonLoadResult::Success ? 0 : 1;
}

}  // namespace

int RunHeadless(const Options& options) {
    AppPlatform platform(options);
    std::unique_ptr<Engine::Scene> scene = MakeScene(options, platform.Services());
    const AppPlatform::SceneAttachment attached = platform.AttachScene(*scene);
    Stepper stepper(options, *scene, platform);

    if (!options.script.empty()) return RunScript(options, *scene, stepper);
    if (!options.screenshot.empty()) {
        do {
            stepper.Step();
        } while (!stepper.ScreenshotTaken());
        return 0;
    }
    AddonLoad::AddonLoader* loader = FindLoader(*scene);
    if (!loader) {
        platform.Log().Error("The scene has no AddonLoader to install with");
        return 1;
    }
    return RunInstall(options, platform, *loader, stepper);
}

}  // namespace App
