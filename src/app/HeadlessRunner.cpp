#include "app/HeadlessRunner.h"

#include <unistd.h>

#include <chrono>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <optional>
#include <stdexcept>
#include <thread>

#include "addon_load/AddonLoader.h"
#include "app/AppPlatform.h"
#include "app/AppRun.h"
#include "app/AppScene.h"
#include "app/DownloadFailures.h"
#include "app/StopSignals.h"
#include "app/tools/SceneScript.h"
#include "system/AllTypes.h"
#include "window/SceneRenderer.h"

namespace App {

namespace {

// What cairo says about a picture it could not make or write, in words a user can act on.
std::string ScreenshotFailure(const std::string& file, int width, int height,
                              const std::string& cairoText) {
    std::string reason = cairoText;
    const std::string folder = std::filesystem::path(file).parent_path().string();
    if (cairoText.find("error while writing to output stream") != std::string::npos ||
        cairoText.find("WRITE_ERROR") != std::string::npos) {
        reason = access(folder.empty() ? "." : folder.c_str(), W_OK) != 0
                     ? "the folder '" + (folder.empty() ? std::string(".") : folder) +
                           "' is missing or not writable"
                     : "the file could not be written (disk full, or no access)";
    } else if (cairoText.find("invalid value") != std::string::npos ||
               cairoText.find("out of memory") != std::string::npos) {
        reason = "a picture of " + std::to_string(width) + "x" + std::to_string(height) +
                 " pixels cannot be made (check --phone and --scale)";
    }
    return "cannot write the screenshot '" + file + "': " + reason;
}

// Steps frames at the fixed frame time (waiting it out unless --fast) and takes the screenshot
// asked for once its time has come. A stop signal ends the run at the next frame: Step throws
// Stopped (StepToEnd does not: it steps the frames that wind a run down).
class Stepper {
public:
    Stepper(const Options& options, Engine::Scene& scene, AppPlatform& platform)
        : _options(options), _scene(scene), _platform(platform) {}

    void Step() {
        if (StopSignals::StopRequested()) throw Stopped();
        StepToEnd();
    }
    void StepToEnd() {
        const auto begin = std::chrono::steady_clock::now();
        _scene.Frame(static_cast<float>(_options.frameTime));
        _platform.SetNow(_scene.GetTime().UnscaledNow());
        if (ScreenshotDue()) TakeScreenshot(_options.screenshot);
        if (!_options.fast)
            std::this_thread::sleep_until(begin +
                                          std::chrono::duration<double>(_options.frameTime));
    }
    bool ScreenshotDue() const {
        return !_options.screenshot.empty() && !_shotTaken &&
               _scene.GetTime().UnscaledNow() + 1e-9 >= _options.screenshotAt;
    }
    bool ScreenshotTaken() const { return _shotTaken; }
    Engine::Scene& Scene() { return _scene; }
    void TakeScreenshot(const std::string& file) {
        const double scale = _options.scale > 0 ? _options.scale : 1;
        const int w = static_cast<int>(std::lround(_options.phoneWidth * scale));
        const int h = static_cast<int>(std::lround(_options.phoneHeight * scale));
        // The picture shows what the window would: the scene, the test-mode ads and the toasts.
        const Window::Overlays overlays{
            _platform.Toasts().Visible(_scene.GetTime().UnscaledNow()),
            {_platform.Ads().admob.Screen(), _platform.Ads().unityAds.Screen()}};
        try {
            _renderer.DrawToPng(_scene, file, w, h, overlays);
        } catch (const std::exception& e) {
            throw std::runtime_error(ScreenshotFailure(file, w, h, e.what()));
        }
        if (file == _options.screenshot) _shotTaken = true;
        _platform.Log().Info("Screenshot " + file + " at " +
                             std::to_string(_scene.GetTime().UnscaledNow()) + " s");
    }

private:
    const Options& _options;
    Engine::Scene& _scene;
    AppPlatform& _platform;
    Window::SceneRenderer _renderer;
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
    if (!options.screenshot.empty() && !stepper.ScreenshotTaken())
        stepper.TakeScreenshot(options.screenshot);
    return 0;
}

int RunInstall(const Options& options, AppPlatform& platform, AddonLoad::AddonLoader& loader,
               Stepper& stepper) {
    Platform::ILog& log = platform.Log();
    TerminalProgressBar& bar = platform.ProgressBar();
    std::optional<AddonLoad::AddonLoadResult> result;
    // The handlers see this function's locals: they go with them, also when a stop unwinds it
    // and the frames that wind the run down raise the load's end.
    struct Handlers {
        AddonLoad::AddonLoader& loader;
        Engine::HandlerId start, progress, end;
        ~Handlers() {
            loader.OnModLoadStart.Remove(start);
            loader.OnModProgressUpdate.Remove(progress);
            loader.OnModLoadEnd.Remove(end);
        }
    } const handlers{loader,
                     loader.OnModLoadStart.Add([&] { log.Info("Installing " + loader.ModName()); }),
                     loader.OnModProgressUpdate.Add([&](float p) { bar.Show(p); }),
                     loader.OnModLoadEnd.Add([&](AddonLoad::AddonLoadResult r) {
                         bar.Finish();
                         result = r;
                     })};

    stepper.Step();  // creation and start hooks
    if (loader.Failed()) {
        // Its creation failure has been reported; a load could not begin.
        log.Error("The AddonLoader of '" + loader.Object().Path() +
                  "' failed when it was created: nothing to install with");
        return 1;
    }
    loader.AddonLoad();
    // The limit has one meaning in every mode: it is reached once --timeout seconds have passed on
    // the run clock (the frames' time with --fast) and on the wall clock (frames back to back do
    // not hurry a real download).
    const Engine::DelayTimer& timer = stepper.Scene().Timer();
    const Engine::DelayTimer::Limit limit = timer.LimitAfter(options.timeout);
    while (!result && !timer.Passed(limit)) stepper.Step();
    bar.Finish();
    if (!result) {
        log.Error("The install did not end within " + std::to_string(options.timeout) + " seconds");
        StopDownload(stepper.Scene(), [&] { stepper.StepToEnd(); });
        std::printf("AddonLoadResult: none\n");
        return 1;
    }
    std::printf("AddonLoadResult: %s\n", AddonLoad::ToString(*result));
    std::fflush(stdout);
    if (*result != AddonLoad::AddonLoadResult::Success) return 1;
    if (options.open) {
        // Every way an open can fail shows the player a notice: not installed, the file gone,
        // the opener failing.
        const AddonLoad::AddonOpenResult opened = loader.OpenAddon();
        stepper.Step();
        if (opened != AddonLoad::AddonOpenResult::Opened) {
            std::fprintf(
                stderr,
                "addon-app: the add-on was installed but not opened (see the notice above)\n");
            return 1;
        }
    }
    return 0;
}

int RunMode(const Options& options, AppPlatform& platform, Engine::Scene& scene, Stepper& stepper) {
    if (!options.script.empty()) return RunScript(options, scene, stepper);
    if (!options.screenshot.empty()) {
        do {
            stepper.Step();
        } while (!stepper.ScreenshotTaken());
        return 0;
    }
    AddonLoad::AddonLoader* loader = FindLoader(scene);
    if (!loader) {
        platform.Log().Error("The scene has no AddonLoader to install with");
        return 1;
    }

    return RunInstall(options, platform, *loader, stepper);
}

}  // namespace

int RunHeadless(const Options& options) {
    AppRun run(options);
    AppPlatform& platform = run.Platform();
    Engine::Scene& scene = run.Scene();
    Stepper stepper(options, scene, platform);
    std::optional<DownloadFailures> failures;
    if (AddonLoad::AddonLoader* loader = FindLoader(scene)) failures.emplace(*loader);
    try {
        return RunMode(options, platform, scene, stepper);
    } catch (const Stopped&) {
        // A download that runs is stopped, its temporary file removed; the rest closes as usual.
        StopDownload(scene, [&] { stepper.StepToEnd(); });
        platform.Log().Info("Stopped by " + StopSignals::Name());
        throw;
    }
}

}  // namespace App
