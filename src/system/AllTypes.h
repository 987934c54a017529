#pragma once
// Every component type of the app, registered for scene files. Each area registers its own types
// in one file of its folder (ads/AdsTypes.cpp, ...); BuiltInTypes() runs them all once, in the
// order that the reference of types (`addon-app --list-types`, docs/components.md) shows.
#include "scene/TypeRegistry.h"

namespace SceneFile {

// The registry with every type of the app; made on first use.
const TypeRegistry& BuiltInTypes();

}  // namespace SceneFile
