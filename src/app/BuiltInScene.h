#pragma once
// The scene of a run given no scene directory, built in code: one add-on loader with its six
// localized notices and nothing to draw, for the modes without a window (--headless, --script).
#include <string>

namespace AddonLoad {
class AddonLoader;
}
namespace Engine {
class Scene;
}

namespace App {

AddonLoad::AddonLoader& BuildBuiltInScene(Engine::Scene& scene, const std::string& serverPath);

}  // namespace App
