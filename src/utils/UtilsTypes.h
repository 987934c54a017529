#pragma once
// The utilities for scene files (sound switch, tap sounds and effects, rating, links, safe area),
// and the check that every link a label draws is served.
// Called by the list of every type (system/AllTypes.cpp).
#include "scene/TypeRegistry.h"

namespace SceneFile {

void RegisterUtilsTypes(TypeRegistry& registry);

}  // namespace SceneFile
