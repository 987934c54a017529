#pragma once
// --list-objects: every object of a scene by the path a script names it with, and the registered
// types of its components ("Canvas/Page/InstallButton: Image, Button"), in tree order.
#include <string>

#include "engine/Scene.h"
#include "scene/TypeRegistry.h"

namespace App {

std::string ObjectList(const Engine::Scene& scene, const SceneFile::TypeRegistry& types);

}  // namespace App
