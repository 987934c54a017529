#pragma once
// The pages, boxes, side menu and animators for scene files.
// Called by the list of every type (system/AllTypes.cpp).
#include "scene/TypeRegistry.h"

namespace SceneFile {

void RegisterPagesTypes(TypeRegistry& registry);

}  // namespace SceneFile
