#pragma once
// The demo app's scene, built in code until scenes come from files: the add-on loader with its
// six localized notices.
#include <string>

namespace AddonLoad {
class AddonLoader;
}
namespace Engine {
class Scene;
}

namespace App {

AddonLoad::AddonLoader& BuildDemoScene(Engine::Scene& scene, const std::string& serverPath);

}  // namespace App
