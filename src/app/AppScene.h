#pragma once
// The scene of one run: loaded from the scene directory, or the built-in scene
// (app/BuiltInScene.h) when none is given; shaped to the phone (the canvas keeps its width and
// takes the phone's aspect) and with the command line's overrides of the add-on loader (--server,
// --addon). It is given the run's delay timer, whose executor it drains.
#include <functional>
#include <memory>

#include "app/Options.h"
#include "engine/Scene.h"

namespace AddonLoad {
class AddonLoader;
}
namespace Engine {
class DelayTimer;
}
namespace Platform {
struct Services;
}

namespace App {

std::unique_ptr<Engine::Scene> MakeScene(const Options& options, Platform::Services& services,
                                         Engine::DelayTimer& timer);

// The scene's first add-on loader, or nullptr.
AddonLoad::AddonLoader* FindLoader(Engine::Scene& scene);

// Before a run ends early: stops the loader's download, if one runs, and steps frames until it has
// ended (its temporary file removed, an earlier stored file left as it was), for at most
// `limitSeconds` on the wall clock of the scene's timer. True when no download runs any more.
bool StopDownload(Engine::Scene& scene, const std::function<void()>& step,
                  double limitSeconds = 1.5);

}  // namespace App
