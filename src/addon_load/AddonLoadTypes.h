#pragma once
// The add-on delivery components for scene files (the loader), and the checks of its names.
// Called by the list of every type (system/AllTypes.cpp).
#include "scene/TypeRegistry.h"

namespace SceneFile {

void RegisterAddonLoadTypes(TypeRegistry& registry);

}  // namespace SceneFile
