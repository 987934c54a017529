#pragma once
// --list-objects: every object of a scene by the path a script names it with, and the registered
// types of its components ("Canvas/Page/InstallButton: Image, Button"), in tree order.
#include <string>

#include "app/Options.h"
#include "engine/Scene.h"
#include "scene/TypeRegistry.h"

namespace App {

std::string ObjectList(const Engine::Scene& scene, const SceneFile::TypeRegistry& types);

// Loads the scene directory for no platform (nothing plays, nothing is written) and prints its
// object list; 0. A scene that does not load throws SceneLoadError.
int RunListObjects(const Options& options);

}  // namespace App
