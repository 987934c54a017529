#pragma once
// What a scene file writes once and the loader reads whole: before the loader sees the file, its
// "values" are put where they are used (SceneValues.h), the texts of its "strings" files join
// the asset table (StringTable.h) and copies of templates are made whole (TemplateCopies.h). The
// loader then reads the result as if the file had spelt everything out; "values" and "strings"
// are gone from it. Problems go to the scene's problem list with their places.
//
// ExpandSceneDirectory shows an author that result (`addon-app --expand SCENE_DIR`): what a
// template's copy, a value or a strings file made of the file.
#include <memory>
#include <string>

#include "scene/EditableValue.h"
#include "scene/SceneProblems.h"
#include "scene/StringTable.h"

namespace SceneFile {

class ExpandedScene {
public:
    // `root` is the parsed scene file (it must outlive this), `sceneFile` its path as problems name
    // it, `sceneFolder` the folder that its strings files lie in.
    ExpandedScene(const SceneNode& root, const std::string& sceneFile,
                  const std::string& sceneFolder, SceneProblems& problems);

    const SceneNode& Root() const { return *_tree; }

private:
    std::unique_ptr<EditableValue> _tree;
    std::unique_ptr<EditableValue>
        _values;  // taken out of the tree; substituted copies refer to it
    std::unique_ptr<StringTable> _strings;
};

// SCENE_DIR/scene.json as the loader reads it, as indented JSON text (members in file order, a
// short list or record of plain values on one line). Throws SceneLoadError with the problems of
// the expansion (text that is not JSON, an unknown value, a missing strings file or key, a copy
// of a template that is not there); whether the result makes a scene is the load's to say.
std::string ExpandSceneDirectory(const std::string& sceneDir);

// A value as indented JSON text, ending in a line break.
std::string IndentedJson(const SceneNode& value);

}  // namespace SceneFile
