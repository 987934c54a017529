#pragma once
// While a template is copied: which object or component of the template became which copy.
// Given to each copied component's ListReferences, it re-points the references that lie in the
// copied tree to their copies and resets runtime references; a reference outside the tree stays.
#include <type_traits>
#include <unordered_map>

#include "engine/References.h"

namespace Engine {

class CloneMap final : public References {
public:
    void Add(const GameObject* original, GameObject* copy) { _objects[original] = copy; }
    void Add(const Component* original, Component* copy) { _components[original] = copy; }

    GameObject* Remap(GameObject* original) const {
        auto it = _objects.find(original);
        return it == _objects.end() ? original : it->second;
    }

    template <class T>
        requires std::is_base_of_v<Component, T>
    T* Remap(T* original) const {
        if (!original) return nullptr;
        auto it = _components.find(static_cast<const Component*>(original));
        return it == _components.end() ? original : dynamic_cast<T*>(it->second);
    }

    GameObject* Object(GameObject* object) override { return Remap(object); }
    Component* Target(Component* component, bool (*)(const Component*)) override { return Remap(component); }
    bool ResetsRuntime() const override { return true; }

private:
    std::unordered_map<const GameObject*, GameObject*> _objects;
    std::unordered_map<const Component*, Component*> _components;
};

}  // namespace Engine
