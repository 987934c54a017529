#pragma once
// Values written once. The scene file's "values" record names texts, numbers or any other value;
// wherever a text of the scene (or of its strings files) is "${name}", the value takes its
// place whole, whatever its kind, and "${name}" inside a longer text gives its text (a text, a
// number or a boolean). "$${" writes "${". Values may use other values; a loop is a problem.
//
//   "values": { "green": "#43a047", "coolDown": 5, "guide": "https://example.com/guide" }
//   "color": "${green}", "interAdCoolDown": "${coolDown}", "<link=\"${guide}\">guide</link>"
#include <functional>
#include <map>
#include <set>
#include <string>

#include "scene/EditableValue.h"

namespace SceneFile {

class SceneValues {
public:
    // A problem at a value: where it is and what is wrong.
    using Report = std::function<void(const SceneNode& at, const std::string& reason)>;

    // `values` is the "values" record, or nullptr; problems with it go to `report`.
    SceneValues(EditableValue* values, CopyBudget& budget, const Report& report);

    // Substitutes in every text at or below `node`.
    void SubstituteIn(EditableValue& node, const Report& report);

private:
    // The value of a name with its own uses substituted; nullptr after a problem.
    const EditableValue* Resolve(const std::string& name, const SceneNode& at,
                                 const Report& report);
    // A text's substitutions: a whole value (`whole` set), or the text with the values' texts.
    bool Expand(const std::string& text, const SceneNode& at, const Report& report,
                std::string& out, const EditableValue*& whole);

    EditableValue* _values;
    CopyBudget& _budget;
    std::set<std::string> _resolving;
    std::set<std::string> _resolved;
};

}  // namespace SceneFile
