/*
 * Puts a run together and takes it apart, stopping the timer first both in the destructor and when
 * making the scene fails.
 */
#include "app/AppRun.h"

#include "addon_load/NativeMessageBoxShowerWrapper.h"
#include "app/AppScene.h"
#include "scene/SceneLoadError.h"

namespace App {

namespace {
// Frames back to back: what the run waits for in frame time passes with the frames.
Engine::DelayTimer::RunClock RunClockOf(const Options& o) {
    return o.fast && ModeOf(o) == Mode::Headless ? Engine::DelayTimer::RunClock::Frames
                                                 : Engine::DelayTimer::RunClock::Wall;
}
}  // namespace

AppRun::AppRun(const Options& options, std::optional<SceneFile::SceneLoadError>* problems)
    : _timer(_executor, RunClockOf(options)),
      _platform(std::make_unique<AppPlatform>(options, _timer)) {
    try {
        try {
            _scene = MakeScene(options, _platform->Services(), _timer);
        } catch (const SceneFile::SceneLoadError& e) {
            // Without `problems` the error goes on to the outer catch, which stops the timer
            // before the caller sees it.
            if (!problems) throw;
            problems->emplace(e);
            _scene = std::make_unique<Engine::Scene>(&_platform->Services(),
                                                     Engine::Scene::DefaultCanvasSize, &_timer);
        }
    } catch (...) {
        // A constructor that throws never reaches ~AppRun, so the timer is stopped here, before
        // the members are destroyed.
        _timer.Stop();
        throw;
    }
    UI::NativeMessageBoxShowerWrapper::UseLog(*_scene, _platform->NoticeBridgeLog());
}

AppRun::~AppRun() {
    _timer.Stop();
    _scene.reset();
    _platform.reset();
}

}  // namespace App
