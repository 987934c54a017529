#pragma once
// One start of the app: the main thread's executor and the run's delay timer, made first; the
// platform, whose ad SDKs are built on them; the scene, given the same timer (and so draining the
// same executor). They go the other way round with the timer stopped first, so that no delayed
// action reaches the scene or the SDKs while they go.
//
// The timer's run clock follows the frames in a headless --fast run (AppPlatform::SetNow moves it
// after each frame) and the wall clock otherwise.
#include <memory>
#include <optional>

#include "app/AppPlatform.h"
#include "app/Options.h"
#include "engine/DelayTimer.h"
#include "engine/MainThreadExecutor.h"
#include "engine/Scene.h"

namespace SceneFile {
class SceneLoadError;
}

namespace App {

class AppRun {
public:
    // A scene that does not load throws its SceneLoadError; with `problems` given, the run gets an
    // empty scene instead (nothing but the problems to show) and the problems are returned there.
    explicit AppRun(const Options& options,
                    std::optional<SceneFile::SceneLoadError>* problems = nullptr);
    ~AppRun();
    AppRun(const AppRun&) = delete;
    AppRun& operator=(const AppRun&) = delete;

    AppPlatform& Platform() { return *_platform; }
    Engine::Scene& Scene() { return *_scene; }
    Engine::DelayTimer& Timer() { return _timer; }

private:
    Engine::MainThreadExecutor _executor;
    Engine::DelayTimer _timer;
    std::unique_ptr<AppPlatform> _platform;
    std::unique_ptr<Engine::Scene> _scene;
};

}  // namespace App
