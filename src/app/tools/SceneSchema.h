#pragma once
// A JSON Schema (draft 7) of the scene file, made from the registry's declarations, so that an
// editor completes member and field names and marks a value of the wrong kind while the author
// types. `addon-app --list-types --format json-schema` prints it; docs/scene.schema.json is that
// text (a test keeps the two the same) and the examples name it in their "$schema".
//
// The schema is as strict as the loader on names (unknown members of the file, of an object, of
// its rect, of a component of a known type, of a call, of the asset table and of the records the
// field kinds name) and on the kind of each value, and as lenient as the file format on the rest:
// every value may be a whole "${name}" of the file's "values" (that may stand for any kind), and
// what only the whole scene decides (that a path names an object, that an asset exists, that
// every language has its text) is left to the loader. Every scene the loader takes is valid.
#include <string>
#include <vector>

#include "scene/TypeRegistry.h"

namespace SceneFile {

std::string SceneSchema(const TypeRegistry& types);

// The kinds of field values (as the reference names them) that the schema does not know and
// therefore lets take any value; empty when it knows every kind the registry declares.
std::vector<std::string> KindsWithoutSchema(const TypeRegistry& types);

}  // namespace SceneFile
