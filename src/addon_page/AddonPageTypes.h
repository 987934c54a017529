#pragma once
// The add-on page's components for scene files, the page's description record, and the checks
// that the page and the loaders agree on the add-on.
// Called by the list of every type (system/AllTypes.cpp).
#include "scene/TypeRegistry.h"

namespace SceneFile {

void RegisterAddonPageTypes(TypeRegistry& registry);

}  // namespace SceneFile
