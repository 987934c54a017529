#pragma once
// The ads' components for scene files: the controller, its runner, the settings and consent.
// Called by the list of every type (system/AllTypes.cpp).
#include "scene/TypeRegistry.h"

namespace SceneFile {

void RegisterAdsTypes(TypeRegistry& registry);

}  // namespace SceneFile
