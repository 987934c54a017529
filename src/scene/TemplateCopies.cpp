#include "scene/TemplateCopies.h"

#include "scene/JsonDocument.h"
#include "scene/NearMiss.h"

namespace SceneFile {

namespace {

// Null stands for a record that is no object, a missing member and a member that is no text alike.
// Otherwise the pointer leads into the record itself, so it must not outlive a change to that
// member.
const std::string* TextMember(const SceneNode& record, const std::string& name) {
    if (!record.IsObject()) return nullptr;
    const SceneNode* m = record.Member(name);
    return m && m->IsString() ? &m->String() : nullptr;
}

// Sets each member of `over` (but `skip`) on the record `base`, replacing whole values.
void SetMembers(EditableValue& base, const EditableValue& over, const std::string& skip = {}) {
    for (const std::string& key : over.Keys()) {
        if (key != skip) base.Set(key, EditableValue::CopyOf(*over.Member(key)));
    }
}

// The path the loader names an object by: "@" as the parent is the template list.
std::string PathBelow(const std::string& parentPath, const std::string& name) {
    if (parentPath == "@") return "@" + name;
    return parentPath.empty() ? name : parentPath + "/" + name;
}

}  // namespace

TemplateCopies::TemplateCopies(EditableValue& root, CopyBudget& budget, Report report)
    : _root(root), _budget(budget), _report(std::move(report)) {
    EditableValue* templates = _root.IsObject() ? _root.MemberNode("templates") : nullptr;
    if (!templates || !templates->IsArray()) return;
    for (std::size_t i = 0; i < templates->Size(); ++i) {
        EditableValue& t = templates->ItemNode(i);
        // Nameless or twice-named templates are the loader's to report.
        if (const std::string* name = TextMember(t, "name")) _templates.emplace(*name, &t);
    }
}

void TemplateCopies::ExpandAll() {
    for (const auto& [name, t] : _templates) ExpandTemplate(name);
    EditableValue* objects = _root.IsObject() ? _root.MemberNode("objects") : nullptr;
    if (!objects || !objects->IsArray()) return;
    for (std::size_t i = 0; i < objects->Size(); ++i) Expand(objects->ItemNode(i), "");
}

void TemplateCopies::Failed(const EditableValue& object, const std::string& parentPath) {
    // A nameless copy is not made at all, and the loader says why.
    if (const std::string* name = TextMember(object, "name"))
        AddFailed(PathBelow(parentPath, *name));
}

void TemplateCopies::AddFailed(const std::string& path) {
    _failed.push_back(path);
    // Kept by template too, so that each copy of one finds its own in a glance.
    if (path.starts_with("@")) {
        const std::size_t slash = path.find('/');
        const std::string name = path.substr(1, slash == std::string::npos ? slash : slash - 1);
        _failedIn[name].push_back(slash == std::string::npos ? std::string() : path.substr(slash));
    }
}

void TemplateCopies::ExpandTemplate(const std::string& name) {
    if (_expanded.count(name)) return;
    _expanding.insert(name);
    EditableValue& t = *_templates.at(name);
    Expand(t, "@");
    _expanding.erase(name);
    _expanded.insert(name);
    // Copies inside copies nest deeper than any file could; a template is held to the file's limit,
    // so that an object with copies stays within a few times that.
    if (NestingDepth(t, MaxJsonDepth) > MaxJsonDepth) {
        _report(t, "the template \"" + name + "\" nests deeper than " +
                       std::to_string(MaxJsonDepth) + " levels with its copies");
        _tooDeep.insert(name);
    }
}

// `parentPath` is "" for the scene's objects and "@" for a template itself.
void TemplateCopies::Expand(EditableValue& object, const std::string& parentPath) {
    if (!object.IsObject()) return;
    if (std::unique_ptr<EditableValue> copyOf = object.Take("copyOf")) {
        const std::string* reference = copyOf->IsString() ? &copyOf->String() : nullptr;
        if (!reference || !reference->starts_with("@") ||
            reference->find('/') != std::string::npos) {
            _report(*copyOf,
                    "\"copyOf\" names a template as \"@Name\", found " + copyOf->Describe());
            Failed(object, parentPath);
            return;
        }
        const std::string name = reference->substr(1);
        if (!_templates.count(name)) {
            std::vector<std::string> names;
            std::string known;
            for (const auto& [n, t] : _templates) {
                names.push_back(n);
                known += (known.empty() ? "" : ", ") + n;
            }
            const std::string near = DidYouMean(name, names);
            _report(*copyOf,
                    "no template \"" + name + "\" to copy" +
                        (near.empty() ? " (templates: " + (known.empty() ? "none" : known) + ")"
                                      : near));
            Failed(object, parentPath);
            return;
        }
        if (_expanding.count(name)) {
            _report(*copyOf,
                    "the template \"" + name + "\" is, through its copies, a copy of itself");
            Failed(object, parentPath);
            return;
        }
        ExpandTemplate(name);
        if (_tooDeep.count(name)) {
            Failed(object, parentPath);
            return;
        }
        if (!_budget.Take(*_templates.at(name))) {
            _report(*copyOf, "the scene's copies make more than " +
                                 std::to_string(CopyBudget::MaxValues) +
                                 " values: a template is copied too often");
            Failed(object, parentPath);
            return;
        }
        std::unique_ptr<EditableValue> whole = EditableValue::CopyOf(*_templates.at(name));
        Overlay(*whole, object);
        const SceneNode* place = object.Source();
        object.Assign(std::move(whole));
        object.SetSource(place);
        // What failed inside the template fails in this copy too.
        if (const std::string* copyName = TextMember(object, "name")) {
            const std::string here = PathBelow(parentPath, *copyName);
            if (auto it = _failedIn.find(name); it != _failedIn.end()) {
                // Taken by value: adding a path of a template's copy grows the lists.
                const std::vector<std::string> below = it->second;
                for (const std::string& rest : below) AddFailed(here + rest);
            }
        }
    }
    // A nameless object is not made; its children's paths ("Parent/" and below) name nothing.
    const std::string* ownName = TextMember(object, "name");
    const std::string path = PathBelow(parentPath, ownName ? *ownName : std::string());
    if (EditableValue* children = object.MemberNode("children"); children && children->IsArray()) {
        for (std::size_t i = 0; i < children->Size(); ++i) Expand(children->ItemNode(i), path);
    }
}

void TemplateCopies::Overlay(EditableValue& base, const EditableValue& over) {
    for (const std::string& key : over.Keys()) {
        const EditableValue& value = static_cast<const EditableValue&>(*over.Member(key));
        EditableValue* mine = base.MemberNode(key);
        if (key == "rect" && mine && mine->IsObject() && value.IsObject()) {
            SetMembers(*mine, value);
        } else if (key == "components" && mine && mine->IsArray() && value.IsArray()) {
            OverlayComponents(*mine, value);
        } else if (key == "children" && mine && mine->IsArray() && value.IsArray()) {
            OverlayChildren(*mine, value);
        } else {
            base.Set(key, EditableValue::CopyOf(value));
        }
    }
}

void TemplateCopies::OverlayComponents(EditableValue& base, const EditableValue& over) {
    std::map<std::string, std::size_t> seen;  // components of each type in `over` so far
    for (std::size_t i = 0; i < over.Size(); ++i) {
        const EditableValue& c = static_cast<const EditableValue&>(over.At(i));
        const std::string* type = TextMember(c, "type");
        EditableValue* target = nullptr;
        if (type) {
            std::size_t wanted = seen[*type]++;
            for (std::size_t j = 0; j < base.Size() && !target; ++j) {
                const std::string* t = TextMember(base.At(j), "type");
                if (t && *t == *type && wanted-- == 0) target = &base.ItemNode(j);
            }
        }
        if (target) {
            SetMembers(*target, c, "type");
        } else {
            base.Append(EditableValue::CopyOf(c));
        }
    }
}

void TemplateCopies::OverlayChildren(EditableValue& base, const EditableValue& over) {
    for (std::size_t i = 0; i < over.Size(); ++i) {
        const EditableValue& child = static_cast<const EditableValue&>(over.At(i));
        const std::string* name = TextMember(child, "name");
        EditableValue* target = nullptr;
        for (std::size_t j = 0; name && j < base.Size() && !target; ++j) {
            const std::string* n = TextMember(base.At(j), "name");
            if (n && *n == *name) target = &base.ItemNode(j);
        }
        if (!target) {
            base.Append(EditableValue::CopyOf(child));
        } else if (child.Member("copyOf")) {
            target->Assign(EditableValue::CopyOf(child));  // expanded with the other children
        } else {
            Overlay(*target, child);
        }
    }
}

}  // namespace SceneFile
