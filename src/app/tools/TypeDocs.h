#pragma once
// The reference of the scene file's component types, made from the registry's declarations:
// every type with its fields (kind of value, value of a new component, meaning), the operations
// that wiring and scripts may call, and the events scripts may watch. `addon-app --list-types`
// prints it; docs/components.md is its Markdown form (a test keeps the two the same). Its JSON
// Schema form is the schema of the scene file itself (SceneSchema.h, docs/scene.schema.json).
#include <string>

#include "scene/TypeRegistry.h"

namespace SceneFile {

enum class ReferenceFormat { Text, Markdown, JsonSchema };

std::string TypeDocs(const TypeRegistry& types, ReferenceFormat format);

}  // namespace SceneFile
