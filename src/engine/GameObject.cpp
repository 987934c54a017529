/*
 * Maintains the object tree through owning child lists and plain parent pointers.
 * ActiveInHierarchy, Path and IsDescendantOf climb the parents, while Find and MarkDeactivated
 * descend. AdoptChild and Attach take ownership and set the back pointers the climbs and the
 * components rely on.
 */
#include "engine/GameObject.h"

#include "engine/Component.h"
#include "engine/Scene.h"

namespace Engine {

GameObject::GameObject(std::string name, Scene* scene, bool inScene)
    : _name(std::move(name)), _scene(scene), _inScene(inScene), _transform(*this) {}

// Defined here because destroying the component list needs the complete Component type, which the
// header only declares.
GameObject::~GameObject() = default;

bool GameObject::ActiveInHierarchy() const {
    for (const GameObject* o = this; o; o = o->_parent) {
        if (!o->_active) return false;
    }
    return true;
}

void GameObject::SetActive(bool active) {
    if (_active == active) return;
    // Read before the flag changes: an object already inactive through a parent was counted when
    // that parent went inactive, so it is not counted again.
    const bool wasActive = ActiveInHierarchy();
    _active = active;
    if (wasActive && !active) MarkDeactivated();
}

void GameObject::MarkDeactivated() {
    ++_deactivations;
    for (auto& child : _children) child->MarkDeactivated();
}

GameObject& GameObject::Child(std::size_t index) const {
    if (index >= _children.size()) {
        throw std::out_of_range("object '" + Path() + "' has no child " + std::to_string(index));
    }
    return *_children[index];
}

GameObject* GameObject::Find(const std::string& path) const {
    const auto slash = path.find('/');
    const std::string head = path.substr(0, slash);
    for (const auto& child : _children) {
        if (child->_name != head) continue;
        if (slash == std::string::npos) return child.get();
        // Siblings may share a name, so a miss below one match goes on to the next: "a/b" is found
        // even if only the second "a" has a "b".
        if (GameObject* found = child->Find(path.substr(slash + 1))) return found;
    }
    return nullptr;
}

std::string GameObject::Path() const {
    if (!_parent) return _name;
    return _parent->Path() + "/" + _name;
}

bool GameObject::IsDescendantOf(const GameObject& other) const {
    // Starts at the object itself, so an object counts as its own descendant.
    for (const GameObject* o = this; o; o = o->_parent) {
        if (o == &other) return true;
    }
    return false;
}

GameObject& GameObject::AdoptChild(std::unique_ptr<GameObject> child) {
    child->_parent = this;
    _children.push_back(std::move(child));
    return *_children.back();
}

void GameObject::Attach(std::unique_ptr<Component> component) {
    component->_object = this;
    Component& ref = *component;
    _components.push_back(std::move(component));
    // Comes last because registering may run the creation hook at once, which needs the component
    // to be attached and listed.
    if (_inScene && _scene) _scene->Register(ref);
}

}  // namespace Engine
