#pragma once
// The engine's own types for scene files: the rectangle, objects themselves, the widgets
// (EngineTypes.cpp) and the controls, layout groups, particles, camera and sound
// (EngineControlsAndMediaTypes.cpp).
// Called by the list of every type (system/AllTypes.cpp).
#include "scene/TypeRegistry.h"

namespace SceneFile {

void RegisterEngineTypes(TypeRegistry& registry);
void RegisterEngineControlsAndMediaTypes(TypeRegistry& registry);

}  // namespace SceneFile
