#pragma once
// Every component type of the app, registered for scene files. Each area registers its types in
// one file of this folder (<Area>Types.cpp); BuiltInTypes() runs them all once.
#include "scene/TypeRegistry.h"

namespace SceneFile {

// The registry with every type of the app; made on first use.
const TypeRegistry& BuiltInTypes();

// One per area, in BuiltInTypes.cpp's order.
void RegisterEngineTypes(TypeRegistry& registry);
void RegisterAddonLoadTypes(TypeRegistry& registry);
void RegisterEngineControlsAndMediaTypes(TypeRegistry& registry);
void RegisterLoadingFeedbackTypes(TypeRegistry& registry);
void RegisterAddonPageTypes(TypeRegistry& registry);
void RegisterLanguageTypes(TypeRegistry& registry);
void RegisterPagesTypes(TypeRegistry& registry);
void RegisterAdsTypes(TypeRegistry& registry);
void RegisterUtilsTypes(TypeRegistry& registry);

}  // namespace SceneFile
