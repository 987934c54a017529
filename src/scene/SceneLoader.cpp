#include "scene/SceneLoader.h"

#include <filesystem>
#include <fstream>
#include <map>
#include <set>
#include <sstream>
#include <tuple>

#include "scene/JsonDocument.h"
#include "scene/NearMiss.h"
#include "scene/SceneAssets.h"
#include "scene/SceneExpansion.h"
#include "scene/SceneLoadError.h"
#include "scene/SceneProblems.h"

namespace SceneFile {

namespace {

// One component waiting for its fields: filled once the whole tree exists.
struct PendingFields {
    const ComponentType* type;
    Engine::Component* component;
    Engine::GameObject* object;
    std::string objectPath;
    const SceneNode* node;
    std::string slot;  // "components[2]", where problems of the whole component are placed
};

// Reads a scene file into a scene. A problem stops only the part it is in (a field, a
// component, an object and what is below it) and is added to the problems; reading goes on, so
// that one load names every problem. The caller throws them all at the end.
class Loading : public LoadContext, private SceneCheckReport {
public:
    Loading(const TypeRegistry& types, SceneProblems& problems, const std::string& assetsDir,
            const IAssetProbe* probe, Engine::Scene& scene, Platform::Services* services)
        : _types(types),
          _problems(problems),
          _assets(assetsDir, probe),
          _scene(scene),
          _services(services) {}

    void Run(const SceneNode& root) {
        if (!root.IsObject()) {
            _problems.Add(&root, "", "", "a scene file is a record, found " + root.Describe());
            return;
        }
        // "values" and "strings" were taken out before (SceneExpansion.h); they stay in the list
        // that a misspelt member is told.
        Guard(root, "", "", [&] { CheckMembers(root, SceneLoader::TopLevelMembers()); });
        // Only editors read it (the schema they check the file with).
        if (const SceneNode* schema = root.Member("$schema"))
            Guard(*schema, "", "$schema", [&] { ReadString(*schema); });
        if (const SceneNode* canvas = root.Member("canvas")) ReadCanvas(*canvas);
        if (const SceneNode* assets = root.Member("assets")) _assets.Read(*assets, _problems);
        BuildList(root.Member("templates"), nullptr, "", true, "templates");
        BuildList(root.Member("objects"), nullptr, "", false, "objects");
        for (const PendingFields& p : _pending) FillFields(p);
        // What the creation hooks would refuse, refused here first.
        for (const PendingFields& p : _pending) CheckCreationRules(p);
        for (const SceneCheck& check : _types.Checks()) check(_scene, *this);
    }

    // LoadContext.
    Engine::GameObject& ResolveObject(const std::string& path) const override {
        Engine::GameObject* found = nullptr;
        if (path.empty()) throw ValueError("empty object reference");
        if (path[0] == '@') {
            const auto slash = path.find('/');
            found =
                _scene.FindTemplate(path.substr(1, slash == std::string::npos ? slash : slash - 1));
            if (found && slash != std::string::npos) found = found->Find(path.substr(slash + 1));
            NoteFailedCopy(path, path);
        } else if (path == "." || path.starts_with("./") || path.starts_with("../") ||
                   path == "..") {
            found = _self;
            std::string rest = path;
            if (rest.starts_with("./"))
                rest = rest.substr(2);
            else if (rest == ".")
                rest.clear();
            while (found && (rest == ".." || rest.starts_with("../"))) {
                found = found->Parent();
                rest = rest.size() > 2 ? rest.substr(3) : std::string();
            }
            if (found) {
                const std::string base = PathOf(found);
                NoteFailedCopy(path, rest.empty() ? base : base.empty() ? rest : base + "/" + rest);
            }
            if (found && !rest.empty()) found = found->Find(rest);
        } else {
            found = _scene.Find(path);
            NoteFailedCopy(path, path);
        }
        if (!found) throw ValueError("no object '" + path + "'" + NearestObject(path));
        return *found;
    }

    Engine::Component* ResolveTypedComponent(const std::string& reference,
                                             Engine::GameObject*& object) const override {
        // "Box:Type" splits at the colon. With no colon, npos makes substr take the whole text,
        // and the null result tells the caller that only an object was named. A null result never
        // means a missing component, which throws.
        const auto colon = reference.find(':');
        object = &ResolveObject(reference.substr(0, colon));
        if (colon == std::string::npos) return nullptr;
        const std::string typeName = reference.substr(colon + 1);
        const ComponentType* type = _types.Find(typeName);
        // A registered type without a find function cannot be looked up on an object, so it counts
        // as unknown here.
        if (!type || !type->find) throw ValueError("unknown component type '" + typeName + "'");
        if (Engine::Component* c = type->find(*object)) return c;
        throw ValueError("object '" + reference.substr(0, colon) + "' has no " + typeName);
    }

    Engine::SpritePtr Image(const std::string& name) const override { return _assets.Image(name); }
    const std::string& Sound(const std::string& name) const override { return _assets.Sound(name); }
    const Engine::AnimationCurve& Curve(const std::string& name) const override {
        return _assets.Curve(name);
    }
    const std::vector<Language::LocalizedString>& Localized(
        const std::string& name) const override {
        return _assets.Localized(name);
    }
    const TypeRegistry& Types() const override { return _types; }
    std::string NameOf(std::type_index type) const override { return _types.NameOf(type); }
    Platform::Services* Services() const override { return _services; }
    // Places the problem at what Guard last recorded, so it is right only while a guarded body
    // runs.
    void Report(const SceneNode& at, const std::string& reason) const override {
        _problems.Add(&at, _reading.objectPath, _reading.field, reason);
    }

private:
    // What is being read, for problems that readers report without stopping.
    struct Reading {
        std::string objectPath;
        std::string field;
    };

    // Runs body; a ValueError it throws becomes a problem placed at the value it names below
    // `node`. Returns whether body ran to its end.
    template <class Body>
    bool Guard(const SceneNode& node, const std::string& objectPath, const std::string& field,
               Body body) {
        _reading = Reading{objectPath, field};
        _intoFailedCopies.clear();
        try {
            body();
            return true;
        } catch (const ValueError& e) {
            if (FollowsFromFailedCopy(e.what())) return false;
            // A problem of the file's own record names no field: its pointer says where.
            _problems.Add(&Locate(node, e.Where()), objectPath,
                          field.empty() ? std::string() : field + e.Where(), e.what());
            return false;
        }
    }

    // The path that problems name `object` by ("" for the scene's root).
    std::string PathOf(const Engine::GameObject* object) const {
        auto it = _paths.find(object);
        return it == _paths.end() ? std::string() : it->second;
    }

    // Remembers `reference` when the object it names, at `path`, is one that a failed copy
    // would have made or lies under one.
    void NoteFailedCopy(const std::string& reference, const std::string& path) const {
        if (_problems.InFailedCopy(path)) _intoFailedCopies.insert(reference);
    }

    // Whether `reason` says only that an object, or a component of it, that a failed copy would
    // have made is missing: that failure is told at its "copyOf" already.
    bool FollowsFromFailedCopy(const std::string& reason) const {
        for (const std::string& reference : _intoFailedCopies) {
            if (reason.starts_with("no object '" + reference + "'") ||
                reason.starts_with("object '" + reference + "' has no "))
                return true;
        }
        return false;
    }

    // The path of the scene's object that a missing one most likely means ("InstalButton"). Only
    // while problems are still kept: a flood of them is not worth a walk of the tree each.
    std::string NearestObject(const std::string& path) const {
        if (path[0] == '@' || path[0] == '.' || _problems.Count() >= SceneProblems::MaxKept)
            return {};
        std::vector<std::string> paths;
        std::vector<std::pair<const Engine::GameObject*, std::string>> open;
        for (const auto& child : _scene.Root().Children()) open.emplace_back(child.get(), "");
        while (!open.empty()) {
            const auto [object, prefix] = open.back();
            open.pop_back();
            const std::string here = prefix + object->Name();
            for (const auto& child : object->Children()) open.emplace_back(child.get(), here + "/");
            paths.push_back(here);
        }
        return DidYouMean(path, paths);
    }

    // The name meant, or else every name the type has ("(known: ...)" after `intro`).
    static std::string UnknownField(const ComponentType& type, const std::string& key,
                                    const std::string& intro) {
        std::vector<std::string> names;
        for (const FieldEntry& f : type.fields) names.push_back(f.name);
        const std::string near = DidYouMean(key, names);
        return near.empty() ? " (" + intro + type.FieldNames() + ")" : near;
    }

    void ReadCanvas(const SceneNode& canvas) {
        Guard(canvas, "", "canvas", [&] {
            const Engine::Vector2 size = ReadVector2(canvas);
            // Wider than any screen is a slip of the keyboard, and would draw nothing visible.
            constexpr float Largest = 100000;
            // Written as a negated conjunction so that NaN, which compares false, is refused along
            // with zero, negative and oversized values.
            if (!(size.x > 0 && size.y > 0 && size.x <= Largest && size.y <= Largest)) {
                throw ValueError("the canvas size is positive and at most 100000 units a side");
            }
            _scene.SetCanvasSize(size);
        });
    }

    // A null list is a member the file leaves out and builds nothing. An object's own list is
    // called "children" in problems; `where` names only the two top lists.
    void BuildList(const SceneNode* list, Engine::GameObject* parent, const std::string& parentPath,
                   bool templates, const std::string& where) {
        if (!list) return;
        if (!Guard(*list, parentPath, parent ? "children" : where, [&] {
                if (!list->IsArray())
                    throw ValueError("expected a list of objects, found " + list->Describe());
            })) {
            return;
        }
        for (std::size_t i = 0; i < list->Size(); ++i)
            Build(list->At(i), parent, parentPath, templates, where, i);
    }

    // `parentPath` is the parent's path as problems name it (templates "@Box/Child"), made once
    // per object on the way down.
    void Build(const SceneNode& node, Engine::GameObject* parent, const std::string& parentPath,
               bool templates, const std::string& where, std::size_t index) {
        const std::string slot = (parent ? "children" : where) + "[" + std::to_string(index) + "]";
        std::string name;
        const bool named = Guard(node, parentPath, slot, [&] {
            if (!node.IsObject())
                throw ValueError("expected an object record, found " + node.Describe());
            CheckMembers(node, {"name", "copyOf", "active", "rect", "components", "children"});
            name = ReadString(RequireMember(node, "name"));
            if (name.empty() || name.find_first_of("/:") != std::string::npos || name[0] == '@' ||
                name == "." || name == "..") {
                throw ValueError(
                    "object names are not empty and hold no '/' or ':' (nor start with '@'), found "
                    "\"" +
                    name + "\"");
            }
            // Looked up in a set rather than among the siblings, so that wide scenes load in linear
            // time.
            const bool taken = !_names.emplace(parent, templates, name).second;
            if (taken) {
                throw ValueError("a sibling is already named \"" + name +
                                 "\"; paths must name one object");
            }
        });
        // A "copyOf" left here lies inside a copy that failed: that failure is told where it is,
        // and this object, which would lack all its template holds, is left out without a word.
        if (!named || node.Member("copyOf")) return;
        Engine::GameObject& object =
            templates ? _scene.CreateTemplate(name, parent) : _scene.CreateObject(name, parent);
        const std::string path =
            parentPath.empty() ? (templates ? "@" + name : name) : parentPath + "/" + name;
        _paths[&object] = path;
        if (const SceneNode* active = node.Member("active")) {
            Guard(*active, path, "active", [&] { object.SetActive(ReadBool(*active)); });
        }
        if (const SceneNode* rect = node.Member("rect")) ReadRect(*rect, object, path);
        if (const SceneNode* components = node.Member("components"))
            AddComponents(*components, object, path);
        BuildList(node.Member("children"), &object, path, templates, where);
    }

    void ReadRect(const SceneNode& rect, Engine::GameObject& object, const std::string& path) {
        if (!Guard(rect, path, "rect", [&] {
                if (!rect.IsObject())
                    throw ValueError("expected a record, found " + rect.Describe());
            })) {
            return;
        }
        const ComponentType& type = _types.RectType();
        for (const std::string& key : rect.Keys()) {
            const FieldEntry* field = type.Field(key);
            const SceneNode& value = *rect.Member(key);
            Guard(value, path, "rect." + key, [&] {
                if (!field)
                    throw ValueError("unknown rect field" + UnknownField(type, key, "known: "));
                _self = &object;
                field->Read(&object.Transform(), value, *this);
            });
        }
    }

    void AddComponents(const SceneNode& list, Engine::GameObject& object, const std::string& path) {
        if (!Guard(list, path, "components", [&] {
                if (!list.IsArray())
                    throw ValueError("expected a list of components, found " + list.Describe());
            })) {
            return;
        }
        for (std::size_t i = 0; i < list.Size(); ++i) {
            const SceneNode& c = list.At(i);
            const ComponentType* type = nullptr;
            Guard(c, path, "components[" + std::to_string(i) + "]", [&] {
                const std::string typeName = ReadString(RequireMember(c, "type"));
                type = _types.Find(typeName);
                if (!type || !type->add) {
                    // Fifty names would hide the one meant; --list-types has them all.
                    std::vector<std::string> names;
                    for (const ComponentType* t : _types.Types()) {
                        if (t->add) names.push_back(t->name);
                    }
                    const std::string near = DidYouMean(typeName, names);
                    throw ValueError("unknown component type '" + typeName + "'" +
                                         (near.empty() ? " (--list-types lists them)" : near),
                                     ".type");
                }
            });
            if (!type) continue;
            Engine::Component& component = type->add(object);
            _pending.push_back(PendingFields{type, &component, &object, path, &c,
                                             "components[" + std::to_string(i) + "]"});
            _made[&component] = Made{path, &c};
        }
    }

    void FillFields(const PendingFields& p) {
        for (const std::string& key : p.node->Keys()) {
            if (key == "type") continue;
            const FieldEntry* field = p.type->Field(key);
            const SceneNode& value = *p.node->Member(key);
            const bool read = Guard(value, p.objectPath, p.type->name + "." + key, [&] {
                if (!field)
                    throw ValueError("unknown field" +
                                     UnknownField(*p.type, key, p.type->name + " has: "));
                _self = p.object;
                field->Read(p.component, value, *this);
            });
            if (!read) _unread.emplace(p.component, key);
        }
    }

    // The components of its object that a type's creation takes, and the rules of its fields. A
    // field that could not be read has its problem already and is not judged again.
    void CheckCreationRules(const PendingFields& p) {
        for (const NeededComponent& need : p.type->needs) {
            const std::string needed = need.what.empty() ? _types.NameOf(need.type) : need.what;
            if (!need.present(*p.object)) {
                const bool vowel = std::string("AEIOU").find(needed.front()) != std::string::npos;
                _problems.Add(p.node, p.objectPath, p.slot,
                              p.type->name + " needs " + (vowel ? "an " : "a ") + needed +
                                  " on the same object (add one to its components)");
            } else if (need.problem) {
                if (const std::string reason = need.problem(*p.object); !reason.empty())
                    _problems.Add(p.node, p.objectPath, p.slot,
                                  p.type->name + " needs its " + needed + " set up: " + reason);
            }
        }
        for (const FieldEntry& field : p.type->fields) {
            if (_unread.count({p.component, field.name})) continue;
            for (const auto& rule : field.rules) {
                const std::string reason = rule(p.component);
                if (!reason.empty()) Problem(*p.component, field.name, reason);
            }
        }
    }

    // SceneCheckReport.
    void Problem(const Engine::Component& component, const std::string& field,
                 const std::string& reason) override {
        auto it = _made.find(&component);
        // A component that the file did not make has no place or path to give, so the problem is
        // listed with the bare field name.
        if (it == _made.end()) {
            _problems.Add(nullptr, "", field, reason);
            return;
        }
        const SceneNode* value = it->second.node->Member(field);
        const std::string typeName = _types.NameOf(typeid(component));
        _problems.Add(value ? value : it->second.node, it->second.objectPath,
                      typeName + "." + field, reason);
    }

    const SceneAssets& Assets() const override { return _assets; }

    std::string ObjectPath(const Engine::Component& component) const override {
        // The path kept from building marks templates with '@'; a component unknown here gives its
        // object's own path.
        auto it = _made.find(&component);
        return it == _made.end() ? component.Object().Path() : it->second.objectPath;
    }

    // Where each component the file made came from, for the scene checks' problems.
    struct Made {
        std::string objectPath;
        const SceneNode* node;
    };

    const TypeRegistry& _types;
    SceneProblems& _problems;
    SceneAssets _assets;
    Engine::Scene& _scene;
    Platform::Services* _services;
    std::vector<PendingFields> _pending;
    std::map<const Engine::Component*, Made> _made;
    std::set<std::pair<const Engine::Component*, std::string>> _unread;  // fields that failed
    std::set<std::tuple<const Engine::GameObject*, bool, std::string>>
        _names;  // parent, template, name
    Engine::GameObject* _self = nullptr;
    Reading _reading;
    std::map<const Engine::GameObject*, std::string> _paths;
    // References read in the current field that lead into a failed copy.
    mutable std::set<std::string> _intoFailedCopies;
};

}  // namespace

const std::vector<std::string>& SceneLoader::TopLevelMembers() {
    static const std::vector<std::string> members{"$schema", "values",    "strings", "canvas",
                                                  "assets",  "templates", "objects"};
    return members;
}

std::unique_ptr<Engine::Scene> SceneLoader::LoadText(const std::string& text,
                                                     const std::string& fileName,
                                                     const std::string& assetsDir,
                                                     Platform::Services* services,
                                                     Engine::DelayTimer* timer) const {
    std::unique_ptr<SceneNode> root;
    try {
        root = ParseJson(text);
    } catch (const JsonTextError& e) {
        throw SceneLoadError(
            {SceneProblem{fileName, "", e.Line(), e.Column(), "", "", e.what(), {}}});
    }
    auto scene = std::make_unique<Engine::Scene>(services, Engine::Scene::DefaultCanvasSize, timer);
    SceneProblems problems(fileName);
    // Values, strings files (beside the assets folder) and template copies.
    const ExpandedScene expanded(*root, fileName,
                                 std::filesystem::path(assetsDir).parent_path().string(), problems);
    Loading(_types, problems, assetsDir, _probe, *scene, services).Run(expanded.Root());
    problems.ThrowIfAny();
    return scene;
}

std::string SceneLoader::ReadSceneFile(const std::string& sceneDir) {
    namespace fs = std::filesystem;
    const std::string file = (fs::path(sceneDir) / SceneFileName).string();
    std::ifstream in(file, std::ios::binary);
    if (!in) {
        throw SceneLoadError(file, "", "",
                             fs::is_directory(sceneDir) ? "cannot read the scene file"
                                                        : "no scene directory '" + sceneDir + "'");
    }
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

std::unique_ptr<Engine::Scene> SceneLoader::LoadDirectory(const std::string& sceneDir,
                                                          Platform::Services* services,
                                                          Engine::DelayTimer* timer) const {
    namespace fs = std::filesystem;
    // Problems name the files inside the folder, as the author writes them in the scene.
    return LoadText(ReadSceneFile(sceneDir), SceneFileName,
                    (fs::path(sceneDir) / AssetsFolderName).string(), services, timer);
}

}  // namespace SceneFile
