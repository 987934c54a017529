#pragma once
// Objects written once in the file and copied: an object record with "copyOf": "@Name" is a copy
// of the template "Name" (of the file's "templates") with the record's own members laid over it:
//
//   { "name": "InstallButton", "copyOf": "@WideButton",
//     "rect": { "anchoredPosition": [0, 620] },                  members replace the template's
//     "components": [ { "type": "Image", "color": "#43a047" },   the template's first Image
//                     { "type": "Button", "OnClick": [...] } ],   its first Button, or added
//     "children": [ { "name": "Label", "components": [...] } ] }  its child "Label", or added
//
// - `name` and `active` replace; a copy without a name takes the template's.
// - `rect` members replace the template's one by one.
// - `components`: the n-th component of a type in the copy lays its fields over the n-th of that
//   type in the template (each field replaced whole); one the template lacks is added at the end.
// - `children`: a child named as one of the template's is laid over it by these same rules (or
//   replaces it when it is itself a "copyOf"); others are added after the template's.
// A template may be a copy of another; a template that is, through others, a copy of itself is
// a problem. This happens in the file before the loader reads it: the loader sees whole objects,
// and references inside a copy ("./Label") are read as the copy's own.
//
// A copy that fails (its template is not there, ...) is told once, at its "copyOf"; the object
// stays with only its own members. FailedCopies() names such objects by their paths as the
// loader names them ("Canvas/Page", "@Box/Title"), with the copies of a template that holds one,
// so that what the copy would have made is not reported missing again.
#include <functional>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "scene/EditableValue.h"

namespace SceneFile {

class TemplateCopies {
public:
    using Report = std::function<void(const SceneNode& at, const std::string& reason)>;

    // `root` is the scene file's record.
    TemplateCopies(EditableValue& root, CopyBudget& budget, Report report);

    // Makes every copy in "templates" and "objects" whole.
    void ExpandAll();

    // The paths of the objects whose copy failed, after ExpandAll.
    const std::vector<std::string>& FailedCopies() const { return _failed; }

private:
    void ExpandTemplate(const std::string& name);
    void Expand(EditableValue& object, const std::string& parentPath);
    void Failed(const EditableValue& object, const std::string& parentPath);
    void AddFailed(const std::string& path);
    void Overlay(EditableValue& base, const EditableValue& over);
    void OverlayComponents(EditableValue& base, const EditableValue& over);
    void OverlayChildren(EditableValue& base, const EditableValue& over);

    EditableValue& _root;
    CopyBudget& _budget;
    Report _report;
    std::map<std::string, EditableValue*> _templates;
    std::set<std::string> _expanding;
    std::set<std::string> _expanded;
    std::set<std::string> _tooDeep;
    std::vector<std::string> _failed;
    std::map<std::string, std::vector<std::string>> _failedIn;  // by template: "" or "/Child/..."
};

}  // namespace SceneFile
