#pragma once
// An object of a scene: a name, an active flag, a parent, children, a rectangle transform and
// components. A GameObject owns its children and its components.
//
// Objects made by Scene::CreateObject (or copied into the scene) belong to it and their
// components get hooks; objects made by Scene::CreateTemplate are held aside as templates and
// never get hooks themselves.
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/RectTransform.h"

namespace Engine {

class Component;
class Scene;

class GameObject {
public:
    GameObject(std::string name, Scene* scene, bool inScene);
    ~GameObject();
    GameObject(const GameObject&) = delete;
    GameObject& operator=(const GameObject&) = delete;

    const std::string& Name() const { return _name; }

    bool ActiveSelf() const { return _active; }
    bool ActiveInHierarchy() const;
    void SetActive(bool active);
    // How often this object or one of its parents was deactivated; routines use it to tell that
    // their owner went inactive even if it is active again.
    unsigned long DeactivationCount() const { return _deactivations; }

    GameObject* Parent() const { return _parent; }
    const std::vector<std::unique_ptr<GameObject>>& Children() const { return _children; }
    std::size_t ChildCount() const { return _children.size(); }
    GameObject& Child(std::size_t index) const;
    // Child by name path "a/b/c" below this object; nullptr when missing.
    GameObject* Find(const std::string& path) const;
    // The names from the root down to this object, joined by "/".
    std::string Path() const;
    bool IsDescendantOf(const GameObject& other) const;

    RectTransform& Transform() { return _transform; }
    const RectTransform& Transform() const { return _transform; }

    Scene* GetScene() const { return _scene; }
    bool InScene() const { return _inScene; }

    // Adds a component; in a created scene its creation hook runs at once.
    template <class T, class... Args>
    T& AddComponent(Args&&... args) {
        auto component = std::make_unique<T>(std::forward<Args>(args)...);
        T& ref = *component;
        Attach(std::move(component));
        return ref;
    }
    // The first component of type T (or derived from it); nullptr when there is none.
    template <class T>
    T* GetComponent() const {
        for (const auto& c : _components) {
            if (auto* t = dynamic_cast<T*>(c.get())) return t;
        }
        return nullptr;
    }
    // Like GetComponent, but a missing component is an error that names the object and type.
    template <class T>
    T& RequireComponent(const char* typeName) const {
        if (T* t = GetComponent<T>()) return *t;
        throw std::logic_error("object '" + Path() + "' has no " + typeName);
    }
    // Components of type T on this object and all objects below it, depth first.
    template <class T>
    void GetComponentsInChildren(std::vector<T*>& out, bool includeInactive = true) const {
        if (!includeInactive && !ActiveInHierarchy()) return;
        for (const auto& c : _components) {
            if (auto* t = dynamic_cast<T*>(c.get())) out.push_back(t);
        }
        for (const auto& child : _children) child->GetComponentsInChildren(out, includeInactive);
    }
    const std::vector<std::unique_ptr<Component>>& Components() const { return _components; }

    // Internal to the scene: attach children and components.
    GameObject& AdoptChild(std::unique_ptr<GameObject> child);
    void Attach(std::unique_ptr<Component> component);

private:
    friend class Scene;
    void MarkDeactivated();

    std::string _name;
    Scene* _scene;
    bool _inScene;
    bool _active = true;
    unsigned long _deactivations = 0;
    GameObject* _parent = nullptr;
    std::vector<std::unique_ptr<GameObject>> _children;
    std::vector<std::unique_ptr<Component>> _components;
    RectTransform _transform;
};

}  // namespace Engine
