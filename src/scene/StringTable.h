#pragma once
// The texts of a localized app: one strings file per language, each a record of texts by key,
// named by the scene file's "strings" record (paths inside the scene folder):
//
//   "strings": { "English": "strings/en.json", "Portuguese": "strings/pt.json", ... }
//   strings/en.json: { "install": "Install", "open": "Open in Minecraft", ... }
//
// Each key becomes a localized text of the scene's asset table, so that a field takes it by key
// ("OnAwakeLocalizedTexts": "install") as it takes any named localized text. Texts may use the
// scene's values ("${guide}", SceneValues.h).
//
// Problems, each naming its file (as the scene file writes it, inside the scene folder) and its
// place there: a file that is missing, not JSON or not a record of texts; a key that one file has
// and another lacks; an offered language without a file; a key that the asset table's
// "localized" record also defines; a path that leaves the scene folder. Each is told once: a
// language whose file is missing or broken, or which lacks a key, is not told again for every
// text the asset table would miss for it.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "language/records/LanguageId.h"
#include "scene/EditableValue.h"
#include "scene/SceneValues.h"

namespace SceneFile {

class StringTable {
public:
    // A problem in `file` at `place` (line 0: the file as a whole).
    using Report = std::function<void(const std::string& file, const SceneNode::Place& place,
                                      const std::string& reason)>;

    // Reads the files that `strings` (the scene file's "strings" record) names, relative to
    // `sceneFolder`; `sceneFile` names the scene file in problems.
    StringTable(const SceneNode& strings, const std::string& sceneFile,
                const std::string& sceneFolder, SceneValues& values, const Report& report);

    // Adds every key as a localized list to the asset table's "localized" record of `root`.
    void AddTo(EditableValue& root, const Report& report) const;

private:
    struct Language {
        std::string name;  // as the scene file writes it ("English")
        ::Language::LanguageId id;
        std::string file;  // as problems name it: inside the scene folder
        std::unique_ptr<SceneNode> parsed;
        std::unique_ptr<EditableValue> texts;  // with the values substituted
    };
    std::vector<Language> _languages;
    std::string _sceneFile;
};

}  // namespace SceneFile
