#include "scene/SceneExpansion.h"

#include "scene/SceneValues.h"
#include "scene/TemplateCopies.h"

namespace SceneFile {

ExpandedScene::ExpandedScene(const SceneNode& root, const std::string& sceneFile,
                             const std::string& sceneFolder, SceneProblems& problems)
    : _tree(TreeNode::CopyOf(root)) {
    if (!_tree->IsObject()) return;  // the loader says what a scene file is
    const auto here = [&problems](const SceneNode& at, const std::string& reason) {
        problems.Add(&at, "", "", reason);
    };
    const auto there = [&problems](const std::string& file, const SceneNode::Place& place,
                                   const std::string& reason) {
        problems.AddIn(file, place, reason);
    };
    _values = _tree->Take("values");
    std::unique_ptr<TreeNode> strings = _tree->Take("strings");
    CopyBudget budget;
    SceneValues values(_values.get(), budget, here);
    values.SubstituteIn(*_tree, here);
    if (strings) {
        _strings = std::make_unique<StringTable>(*strings, sceneFile, sceneFolder, values, there);
        _strings->AddTo(*_tree, there);
    }
    TemplateCopies(*_tree, budget, here).ExpandAll();
}

}  // namespace SceneFile
