#pragma once
// The loader's progress widgets for scene files: its bar, texts and the switches it drives.
// Called by the list of every type (system/AllTypes.cpp).
#include "scene/TypeRegistry.h"

namespace SceneFile {

void RegisterLoadingFeedbackTypes(TypeRegistry& registry);

}  // namespace SceneFile
