#include "app/WindowRunner.h"

#include <cstdio>
#include <exception>
#include <optional>
#include <thread>

#include "app/AppPlatform.h"
#include "app/AppRun.h"
#include "app/AppScene.h"
#include "app/DownloadFailures.h"
#include "app/FolderWatch.h"
#include "app/PagePlaces.h"
#include "app/StopSignals.h"
#include "scene/SceneLoadError.h"
#include "scene/SceneLoader.h"
#include "system/AllTypes.h"
#include "window/DesktopAssetProbe.h"
#include "window/WindowApp.h"

namespace App {

namespace {

// One start of the app in the window: its run (timer, platform and scene, app/AppRun.h) and the
// watch over its download's failures, which goes first.
struct Session {
    std::unique_ptr<AppRun> run;
    std::optional<DownloadFailures> failures;

    AppPlatform& Platform() { return run->Platform(); }
    Engine::Scene& Scene() { return run->Scene(); }
    ~Session() { failures.reset(); }
};

// Starts the app on the scene directory; with `problems` given, a scene that does not load is
// left empty (nothing but the problems to show) and its problems returned there.
std::unique_ptr<Session> Start(const Options& options,
                               std::optional<SceneFile::SceneLoadError>* problems = nullptr) {
    auto session = std::make_unique<Session>();
    session->run = std::make_unique<AppRun>(options, problems);
    if (AddonLoad::AddonLoader* loader = FindLoader(session->Scene()))
        session->failures.emplace(*loader);
    return session;
}

// Sound starts once the app is on screen, so that opening it does not hold up the first frame.
void OpenSound(AppPlatform& platform) {
    if (const std::string error = platform.Audio().OpenDevice(); !error.empty())
        platform.Log().Error("No sound: " + error);
}

// The settings the start wrote on its own waited for the first frame (AppPlatform.h). A failure
// is logged and they stay held, for another try when the store closes.
void WriteHeldSettings(AppPlatform& platform) {
    try {
        platform.SettingsStore().WriteHeld();
    } catch (const std::exception& e) {
        platform.Log().Error(std::string("Settings not saved: ") + e.what());
    }
}

// After the window closed: a stop asked for by a signal stops the download the ordinary way and
// ends the run with the signal's status.
void EndRun(Window::WindowApp& window, Session& session,
            const std::function<void(double)>& onFrame) {
    if (!StopSignals::StopRequested()) return;
    StopDownload(session.Scene(), [&] {
        window.Step(session.Scene(), session.Platform().Toasts(), 1.0f / 60, onFrame);
    });
    throw Stopped();
}

// A stop that came while the app started (its settings held by another process, say) ends the
// run before the first frame: the scene is never created, so nothing of it starts only to stop.
void StopIfAsked() {
    if (StopSignals::StopRequested()) throw Stopped();
}

// The lines a broken scene shows in the window: how many problems, then the first few, with the
// scene folder left out of the file names.
std::vector<std::string> ProblemLines(const SceneFile::SceneLoadError& error,
                                      const std::string& sceneDir, bool keptScene) {
    constexpr std::size_t Shown = 4;
    const auto& problems = error.Problems();
    std::vector<std::string> lines{
        std::to_string(problems.size()) + " problem" + (problems.size() == 1 ? "" : "s") +
        (keptScene ? " in the edit; the last good scene stays" : "; fix them to see the scene")};
    const std::string prefix = (std::filesystem::path(sceneDir) / "").string();
    for (std::size_t i = 0; i < problems.size() && i < Shown; ++i) {
        std::string text = problems[i].Text();
        if (text.starts_with(prefix)) text = text.substr(prefix.size());
        lines.push_back(text);
    }
    if (problems.size() > Shown)
        lines.push_back("and " + std::to_string(problems.size() - Shown) +
                        " more (--check lists all)");
    return lines;
}

// --watch: the scene is loaded anew when a file of its folder changes. An edit that loads replaces
// the running app by a fresh start of it (new platform, the same data directory and window) and,
// after its first frame, brings its page stacks back to the pages the author was on (those that
// are still there; the stored consent comes with the data directory); one that does not keeps
// what runs and pins its problems on screen.
class LivePreview {
public:
    LivePreview(const Options& options, Window::WindowApp& window)
        : _options(options), _window(window), _watch(options.sceneDir, window.WakeHook()) {
        std::optional<SceneFile::SceneLoadError> problems;
        _session = Start(_options, &problems);
        _good = !problems;
        if (problems) Show(*problems);
        _window.ShowTestAds(_session->Platform().Ads());
    }

    AppPlatform& Platform() { return _session->Platform(); }
    Session& Current() { return *_session; }

    // Called before each frame: what to show, after a reload that the last frame asked for.
    Window::WindowApp::Content Content() {
        if (_reloadDue) Reload();
        return {_session->Scene(), _session->Platform().Toasts()};
    }
    // Called after each frame: looks at the folder when the system noticed a change there (the
    // window wakes for it), or about twice a second where it notices none.
    void AfterFrame(double now) {
        if (_places) BringBackPages();
        _session->Platform().SetNow(now);
        if (_watch.Notices()) {
            if (_watch.TakeNotice() && _watch.Changed()) _reloadDue = true;
        } else if (++_frames % 30 == 0 && _watch.Poll()) {
            _reloadDue = true;
        }
        // The reload comes with the next frame: a still scene must not put the loop to sleep
        // before it.
        if (_reloadDue) _window.WakeHook()();
    }

private:
    void Reload() {
        _reloadDue = false;
        // The edit is loaded as --check loads it before anything of the running app is touched.
        const Window::DesktopAssetProbe probe;
        try {
            SceneFile::SceneLoader(SceneFile::BuiltInTypes(), &probe)
                .LoadDirectory(_options.sceneDir, nullptr);
        } catch (const SceneFile::SceneLoadError& e) {
            Show(e);
            return;
        }
        PagePlaces places = PagePlaces::Of(_session->Scene());
        _session.reset();
        std::optional<SceneFile::SceneLoadError>
            problems;  // only if the folder changed again meanwhile
        _session = Start(_options, &problems);
        _good = !problems;
        if (_good) _places.emplace(std::move(places));
        _window.ShowTestAds(_session->Platform().Ads());
        OpenSound(_session->Platform());
        if (problems) {
            Show(*problems);
        } else {
            _session->Platform().Log().Info("Scene reloaded: " + _options.sceneDir);
        }
    }

    // Once the fresh start's first frame has started its stacks, before that frame is drawn.
    void BringBackPages() {
        const PagePlaces places = std::move(*_places);
        _places.reset();
        Platform::ILog& log = _session->Platform().Log();
        PagePlaces::Restored restored;
        try {
            restored = places.RestoreInto(_session->Scene());
        } catch (const std::exception& e) {
            // The preview goes on from wherever the pages stopped.
            log.Error(std::string("Pages not brought back: ") + e.what());
        }
        for (const std::string& page : restored.topPages) log.Info("Back on page " + page);
        for (const std::string& page : restored.gone)
            log.Info("Page not brought back, no longer in the scene: " + page);
    }

    void Show(const SceneFile::SceneLoadError& e) {
        _session->Platform().Log().Error(
            "Scene not reloaded: " + std::to_string(e.Problems().size()) + " problem(s)\n" +
            e.what());
        _session->Platform().Toasts().Pin(ProblemLines(e, _options.sceneDir, _good));
    }

    const Options& _options;
    Window::WindowApp& _window;
    FolderWatch _watch;
    std::unique_ptr<Session> _session;
    bool _good = false;  // what runs is a scene that loaded
    bool _reloadDue = false;
    std::optional<PagePlaces> _places;  // where the last scene's pages stood, until brought back
    long _frames = 0;
};

}  // namespace

int RunWindow(const Options& options) {
    Window::WindowSettings settings;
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
        WriteHeldSettings(*shown);
        OpenSound(*shown);
    };
    std::unique_ptr<Window::WindowApp> window;
    // Without --watch the platform, the fonts and the scene with its pictures need no window:
    // they are made on a thread of their own while SDL opens the display and the window (half of
    // that is waiting on the display server), and handed to this thread before the first frame.
    std::unique_ptr<Session> session;
    std::exception_ptr startFailed;
    std::thread starter;
    if (!options.watch) {
        Window::WindowApp::SetHints();
        starter = std::thread([&] {
            try {
                session = Start(options);
                session->Scene().Singletons().Leave();
            } catch (...) {
                startFailed = std::current_exception();
            }
        });
    }
    auto joinStart = [&] {
        if (!starter.joinable()) return;
        starter.join();
        if (session) session->Scene().Singletons().Arrive();
    };
    try {
        window = std::make_unique<Window::WindowApp>(settings);
    } catch (const Window::NoDisplayError& e) {
        joinStart();
        session.reset();
        std::fprintf(stderr,
                     "addon-app: cannot open the window: %s.\n"
                     "Without a display, run the scene headless (--headless, or --script FILE) or "
                     "draw it with\n"
                     "--screenshot FILE --at SECONDS; see --help.\n",
                     e.what());
        return 2;
    } catch (...) {
        joinStart();
        throw;
    }
    // A stop signal wakes the window's loop from its sleep.
    StopSignals::SetWakeHook(window->WakeHook());
    struct LetGoOfWake {
        ~LetGoOfWake() { StopSignals::SetWakeHook({}); }
    } letGoOfWake;
    if (options.watch) {
        LivePreview preview(options, *window);
        StopIfAsked();
        shown = &preview.Platform();
        const auto onFrame = [&](double now) { preview.AfterFrame(now); };
        const long frames = window->Run([&] { return preview.Content(); }, onFrame);
        preview.Platform().Log().Info("Window closed after " + std::to_string(frames) + " frames");
        EndRun(*window, preview.Current(), onFrame);
        return 0;
    }
    joinStart();
    if (startFailed) std::rethrow_exception(startFailed);
    StopIfAsked();
    shown = &session->Platform();
    window->ShowTestAds(session->Platform().Ads());
    AppPlatform& platform = session->Platform();
    const auto onFrame = [&](double now) { platform.SetNow(now); };
    const long frames = window->Run(session->Scene(), platform.Toasts(), onFrame);
    platform.Log().Info("Window closed after " + std::to_string(frames) + " frames");
    EndRun(*window, *session, onFrame);
    return 0;
}

}  // namespace App
