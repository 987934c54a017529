#pragma once
// The scene of one run: loaded from the scene directory, or the built-in scene
// (app/BuiltInScene.h) when none is given; shaped to the phone (the canvas keeps its width and
// takes the phone's aspect) and with the command line's overrides of the add-on loader (--server,
// --addon).
#include <chrono>
#include <functional>
#include <memory>

#include "app/Options.h"
#include "engine/Scene.h"

namespace AddonLoad {
class AddonLoader;
}
namespace Platform {
struct Services;
}

namespace App {

std::unique_ptr<Engine::Scene> MakeScene(const Options& options, Platform::Services& services);

// The scene's first add-on loader, or nullptr.
AddonLoad::AddonLoader* FindLoader(Engine::Scene& scene);

// Before a run ends early: stops the loader's download, if one runs, and steps frames until it has
// ended (its temporary file removed, an earlier stored file left as it was), for at most `limit`
// of real time. True when no download runs any more.
bool StopDownload(Engine::Scene& scene, const std::function<void()>& step,
                  std::chrono::milliseconds limit = std::chrono::milliseconds(1500));

}  // namespace App
