#pragma once
// While a template is copied: which object or component of the template became which copy.
// Given to each copied component's ListReferences, it re-points the references that lie in the
// copied tree to their copies and resets runtime references; a reference outside the tree stays.
#include <unordered_map>

#include "engine/References.h"

namespace Engine {

class CloneMap final : public References {
public:
    void Add(const GameObject* original, GameObject* copy) { _objects[original] = copy; }
    void Add(const Component* original, Component* copy) { _components[original] = copy; }

    GameObject* Object(GameObject* original) override {
        auto it = _objects.find(original);
        return it == _objects.end() ? original : it->second;
    }
    Component* Target(Component* original, bool (*)(const Component*)) override {
        auto it = _components.find(original);
        return it == _components.end() ? original : it->second;
    }
    bool ResetsRuntime() const override { return true; }

private:
    std::unordered_map<const GameObject*, GameObject*> _objects;
    std::unordered_map<const Component*, Component*> _components;
};

}  // namespace Engine
