#pragma once
// A rule over a whole loaded scene that no single field can check: two sources of one fact that
// must agree (the add-on's file name on its page and in its loader). Areas register their rules
// with the registry (TypeRegistry::AddCheck) beside their types; the loader runs every rule after
// the fields are filled and adds what they report to the scene's problems, placed at the field.
#include <functional>
#include <string>

namespace Engine {
class Component;
class Scene;
}  // namespace Engine

namespace SceneFile {

class SceneAssets;

class SceneCheckReport {
public:
    virtual ~SceneCheckReport() = default;
    // A problem with `field` of a component the scene file made (its place is that field's value,
    // or the component's record when the file leaves the field out).
    virtual void Problem(const Engine::Component& component, const std::string& field,
                         const std::string& reason) = 0;
    // The path of the component's object as the file names it ("Canvas/Page", "@Box/Title").
    virtual std::string ObjectPath(const Engine::Component& component) const = 0;
    // The scene's asset table and folder, for rules over the files the scene is packaged with.
    virtual const SceneAssets& Assets() const = 0;
};

using SceneCheck = std::function<void(const Engine::Scene& scene, SceneCheckReport& report)>;

}  // namespace SceneFile
