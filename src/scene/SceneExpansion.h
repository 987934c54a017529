#pragma once
// What a scene file writes once and the loader reads whole: before the loader sees the file, its
// "values" are put where they are used (SceneValues.h), the texts of its "strings" files join
// the asset table (StringTable.h) and copies of templates are made whole (TemplateCopies.h). The
// loader then reads the result as if the file had spelt everything out; "values" and "strings"
// are gone from it. Problems go to the scene's problem list with their places.
#include <memory>
#include <string>

#include "scene/SceneProblems.h"
#include "scene/SceneTree.h"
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
    std::unique_ptr<TreeNode> _tree;
    std::unique_ptr<TreeNode> _values;  // taken out of the tree; substituted copies refer to it
    std::unique_ptr<StringTable> _strings;
};

}  // namespace SceneFile
