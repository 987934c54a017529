#include "app/ObjectList.h"

#include <cstdio>
#include <typeinfo>

#include "scene/ObjectTarget.h"
#include "scene/SceneLoader.h"
#include "system/AllTypes.h"

namespace App {

namespace {

void List(const Engine::GameObject& object, const std::string& path,
          const SceneFile::TypeRegistry& types, std::string& out) {
    out += path;
    std::string components;
    for (const auto& c : object.Components()) {
        if (dynamic_cast<const SceneFile::ObjectTarget*>(c.get()))
            continue;  // the loader's, not the file's
        // Through a reference to a polymorphic type, typeid gives the component's dynamic type,
        // which the registry is asked to name.
        const Engine::Component& component = *c;
        components += (components.empty() ? "" : ", ") + types.NameOf(typeid(component));
    }
    // An object without listed components gets its bare path, with no colon.
    out += (components.empty() ? "" : ": " + components) + "\n";
    for (std::size_t i = 0; i < object.ChildCount(); ++i) {
        const Engine::GameObject& child = object.Child(i);
        List(child, path + "/" + child.Name(), types, out);
    }
}

}  // namespace

std::string ObjectList(const Engine::Scene& scene, const SceneFile::TypeRegistry& types) {
    std::string out;
    const Engine::GameObject& root = scene.Root();
    for (std::size_t i = 0; i < root.ChildCount(); ++i)
        List(root.Child(i), root.Child(i).Name(), types, out);
    return out;
}

int RunListObjects(const Options& options) {
    const auto scene =
        SceneFile::SceneLoader(SceneFile::BuiltInTypes()).LoadDirectory(options.sceneDir, nullptr);
    std::fputs(ObjectList(*scene, SceneFile::BuiltInTypes()).c_str(), stdout);
    return 0;
}

}  // namespace App
