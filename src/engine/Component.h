#pragma once
// Behaviour attached to a GameObject. The scene calls three hooks:
// - OnCreate: once, when the scene is created, or at once when the component is added to (or
//   copied into) a scene that already is; inactive objects get it too.
// - OnStart: once, before the first frame in which its object is active in the hierarchy.
// - OnFrame: every frame in which its object is active in the hierarchy, after it has started.
// Derive through ComponentOf<Derived> so that template copies can clone the component: a copy is
// made with the copy constructor, then its references (ListReferences, engine/References.h) that
// point into the copied tree are re-pointed to the copies.
#include <memory>
#include <string>

#include "engine/Routine.h"

namespace Platform {
struct Services;
}

namespace Engine {

class CloneMap;
class GameObject;
class RectTransform;
class References;
class Scene;

class Component {
public:
    virtual ~Component() = default;

    GameObject& Object() const;
    // False for a component made on its own (e.g. a label used only to measure a text).
    bool IsAttached() const { return _object != nullptr; }
    RectTransform& Transform() const;
    Scene& GetScene() const;
    Platform::Services& Services() const;

    template <class T>
    T* GetComponent() const;

    // Starts a routine owned by this component's object (dropped when the object goes inactive).
    void StartRoutine(Routine routine) const;

    bool Created() const { return _created; }
    bool Started() const { return _started; }

    virtual std::unique_ptr<Component> Clone() const = 0;
    // Lists every member that points at objects or components, once (engine/References.h).
    virtual void ListReferences(References&) {}

protected:
    Component() = default;
    Component(const Component& other) : _object(nullptr) { (void)other; }
    Component& operator=(const Component&) = delete;

    virtual void OnCreate() {}
    virtual void OnStart() {}
    virtual void OnFrame() {}

private:
    friend class GameObject;
    friend class Scene;
    GameObject* _object = nullptr;
    bool _created = false;
    bool _started = false;
};

// Gives a component its Clone: a copy made with its copy constructor.
template <class Derived, class Base = Component>
class ComponentOf : public Base {
public:
    using Base::Base;
    std::unique_ptr<Component> Clone() const override {
        return std::make_unique<Derived>(static_cast<const Derived&>(*this));
    }
};

}  // namespace Engine

#include "engine/GameObject.h"

namespace Engine {
template <class T>
T* Component::GetComponent() const {
    return Object().GetComponent<T>();
}
}  // namespace Engine
