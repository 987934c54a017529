#pragma once
// The language components for scene files: localized texts and images, the dropdown, auto-size.
// Called by the list of every type (system/AllTypes.cpp).
#include "scene/TypeRegistry.h"

namespace SceneFile {

void RegisterLanguageTypes(TypeRegistry& registry);

}  // namespace SceneFile
