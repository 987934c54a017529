#include "scene/SceneLoader.h"

#include <filesystem>
#include <fstream>
#include <sstream>

#include "scene/JsonDocument.h"
#include "scene/SceneAssets.h"
#include "scene/SceneLoadError.h"

namespace SceneFile {

namespace {

// One component waiting for its fields: filled once the whole tree exists.
struct PendingFields {
    const ComponentType* type;
    Engine::Component* component;
    Engine::GameObject* object;
    std::string objectPath;
    const SceneNode* node;
};

class Loading : public LoadContext {
public:
    Loading(const TypeRegistry& types, std::string file, const std::string& assetsDir, Engine::Scene& scene)
        : _types(types), _file(std::move(file)), _assets(assetsDir), _scene(scene) {}

    void Run(const SceneNode& root) {
        Guard("", "", [&] {
            if (!root.IsObject()) throw ValueError("a scene file is a record, found " + root.Describe());
            CheckMembers(root, {"canvas", "assets", "templates", "objects"});
        });
        if (const SceneNode* canvas = root.Member("canvas")) {
            Guard("", "canvas", [&] { _scene.SetCanvasSize(ReadVector2(*canvas)); });
            if (_scene.CanvasSize().x <= 0 || _scene.CanvasSize().y <= 0) {
                throw SceneLoadError(_file, "", "canvas", "the canvas size is positive");
            }
        }
        if (const SceneNode* assets = root.Member("assets")) {
            try {
                _assets.Read(*assets);
            } catch (const ValueError& e) {
                throw SceneLoadError(_file, "", "assets" + e.Where(), e.what());
            }
        }
        BuildList(root.Member("templates"), nullptr, true, "templates");
        BuildList(root.Member("objects"), nullptr, false, "objects");
        for (const PendingFields& p : _pending) FillFields(p);
    }

    // LoadContext.
    Engine::GameObject& ResolveObject(const std::string& path) const override {
        Engine::GameObject* found = nullptr;
        if (path.empty()) throw ValueError("empty object reference");
        if (path[0] == '@') {
            const auto slash = path.find('/');
            found = _scene.FindTemplate(path.substr(1, slash == std::string::npos ? slash : slash - 1));
            if (found && slash != std::string::npos) found = found->Find(path.substr(slash + 1));
        } else if (path == "." || path.starts_with("./") || path.starts_with("../") || path == "..") {
            found = _self;
            std::string rest = path;
            if (rest.starts_with("./")) rest = rest.substr(2);
            else if (rest == ".") rest.clear();
            while (found && (rest == ".." || rest.starts_with("../"))) {
                found = found->Parent();
                rest = rest.size() > 2 ? rest.substr(3) : std::string();
            }
            if (found && !rest.empty()) found = found->Find(rest);
        } else {
            found = _scene.Find(path);
        }
        if (!found) throw ValueError("no object '" + path + "'");
        return *found;
    }

    Engine::Component* ResolveTypedComponent(const std::string& reference,
                                             Engine::GameObject*& object) const override {
        const auto colon = reference.find(':');
        object = &ResolveObject(reference.substr(0, colon));
        if (colon == std::string::npos) return nullptr;
        const std::string typeName = reference.substr(colon + 1);
        const ComponentType* type = _types.Find(typeName);
        if (!type || !type->find) throw ValueError("unknown component type '" + typeName + "'");
        if (Engine::Component* c = type->find(*object)) return c;
        throw ValueError("object '" + reference.substr(0, colon) + "' has no " + typeName);
    }

    Engine::SpritePtr Image(const std::string& name) const override { return _assets.Image(name); }
    const std::string& Sound(const std::string& name) const override { return _assets.Sound(name); }
    const Engine::AnimationCurve& Curve(const std::string& name) const override { return _assets.Curve(name); }
    const std::vector<Language::LocalizedString>& Localized(const std::string& name) const override {
        return _assets.Localized(name);
    }
    const TypeRegistry& Types() const override { return _types; }
    std::string NameOf(std::type_index type) const override { return _types.NameOf(type); }

private:
    template <class Body>
    void Guard(const std::string& objectPath, const std::string& field, Body body) {
        try {
            body();
        } catch (const ValueError& e) {
            throw SceneLoadError(_file, objectPath, field + e.Where(), e.what());
        }
    }

    void BuildList(const SceneNode* list, Engine::GameObject* parent, bool templates, const std::string& where) {
        if (!list) return;
        const std::string parentPath = parent ? PathOf(*parent) : std::string();
        Guard(parentPath, parent ? "children" : where, [&] {
            if (!list->IsArray()) throw ValueError("expected a list of objects, found " + list->Describe());
        });
        for (std::size_t i = 0; i < list->Size(); ++i) Build(list->At(i), parent, templates, where, i);
    }

    static std::string PathOf(const Engine::GameObject& o) {
        // Templates show as "@Name/child"; scene objects by their path below the root.
        std::string path = o.Name();
        const Engine::GameObject* p = o.Parent();
        for (; p && p->Parent(); p = p->Parent()) path = p->Name() + "/" + path;
        if (!o.InScene()) return "@" + (p ? p->Name() + "/" + path : path);
        return path;
    }

    void Build(const SceneNode& node, Engine::GameObject* parent, bool templates, const std::string& where,
               std::size_t index) {
        const std::string parentPath = parent ? PathOf(*parent) : std::string();
        const std::string slot = (parent ? "children" : where) + "[" + std::to_string(index) + "]";
        std::string name;
        Guard(parentPath, slot, [&] {
            if (!node.IsObject()) throw ValueError("expected an object record, found " + node.Describe());
            CheckMembers(node, {"name", "active", "rect", "components", "children"});
            name = ReadString(RequireMember(node, "name"));
            if (name.empty() || name.find_first_of("/:") != std::string::npos || name[0] == '@' || name == "." ||
                name == "..") {
                throw ValueError("object names are not empty and hold no '/' or ':' (nor start with '@'), found \"" +
                                 name + "\"");
            }
            const bool taken = parent ? parent->Find(name) != nullptr
                                      : (templates ? _scene.FindTemplate(name) : _scene.Find(name)) != nullptr;
            if (taken) throw ValueError("a sibling is already named \"" + name + "\"; paths must name one object");
        });
        Engine::GameObject& object =
            templates ? _scene.CreateTemplate(name, parent) : _scene.CreateObject(name, parent);
        const std::string path = PathOf(object);
        if (const SceneNode* active = node.Member("active")) {
            Guard(path, "active", [&] { object.SetActive(ReadBool(*active)); });
        }
        if (const SceneNode* rect = node.Member("rect")) ReadRect(*rect, object, path);
        if (const SceneNode* components = node.Member("components")) AddComponents(*components, object, path);
        BuildList(node.Member("children"), &object, templates, where);
    }

    void ReadRect(const SceneNode& rect, Engine::GameObject& object, const std::string& path) {
        Guard(path, "rect", [&] {
            if (!rect.IsObject()) throw ValueError("expected a record, found " + rect.Describe());
        });
        const ComponentType& type = _types.RectType();
        for (const std::string& key : rect.Keys()) {
            const FieldEntry* field = type.Field(key);
            Guard(path, "rect." + key, [&] {
                if (!field) throw ValueError("unknown rect field (known: " + type.FieldNames() + ")");
                _self = &object;
                field->read(&object.Transform(), *rect.Member(key), *this);
            });
        }
    }

    void AddComponents(const SceneNode& list, Engine::GameObject& object, const std::string& path) {
        Guard(path, "components", [&] {
            if (!list.IsArray()) throw ValueError("expected a list of components, found " + list.Describe());
        });
        for (std::size_t i = 0; i < list.Size(); ++i) {
            const SceneNode& c = list.At(i);
            const ComponentType* type = nullptr;
            Guard(path, "components[" + std::to_string(i) + "]", [&] {
                const std::string typeName = ReadString(RequireMember(c, "type"));
                type = _types.Find(typeName);
                if (!type || !type->add) {
                    throw ValueError("unknown component type '" + typeName + "' (known: " + _types.TypeNames() + ")",
                                     ".type");
                }
            });
            _pending.push_back(PendingFields{type, &type->add(object), &object, path, &c});
        }
    }

    void FillFields(const PendingFields& p) {
        for (const std::string& key : p.node->Keys()) {
            if (key == "type") continue;
            const FieldEntry* field = p.type->Field(key);
            Guard(p.objectPath, p.type->name + "." + key, [&] {
                if (!field) throw ValueError("unknown field (" + p.type->name + " has: " + p.type->FieldNames() + ")");
                _self = p.object;
                field->read(p.component, *p.node->Member(key), *this);
            });
        }
    }

    const TypeRegistry& _types;
    std::string _file;
    SceneAssets _assets;
    Engine::Scene& _scene;
    std::vector<PendingFields> _pending;
    Engine::GameObject* _self = nullptr;
};

}  // namespace

std::unique_ptr<Engine::Scene> SceneLoader::LoadText(const std::string& text, const std::string& fileName,
                                                     const std::string& assetsDir,
                                                     Platform::Services* services) const {
    std::unique_ptr<SceneNode> root;
    try {
        root = ParseJson(text);
    } catch (const ValueError& e) {
        throw SceneLoadError(fileName, "", "", e.what());
    }
    auto scene = std::make_unique<Engine::Scene>(services);
    Loading(_types, fileName, assetsDir, *scene).Run(*root);
    return scene;
}

std::unique_ptr<Engine::Scene> SceneLoader::LoadDirectory(const std::string& sceneDir,
                                                          Platform::Services* services) const {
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
    return LoadText(text.str(), file, (fs::path(sceneDir) / AssetsFolderName).string(), services);
}

}  // namespace SceneFile
