#pragma once
// Behaviour attached to a GameObject. The scene calls three hooks:
// - OnCreate: once, when the scene is created, or at once when the component is added to (or
//   copied into) a scene that already is; inactive objects get it too.
// - OnStart: once, before the first frame in which its object is active in the hierarchy.
// - OnFrame: every frame in which its object is active in the hierarchy, after it has started.
//
// A component whose OnCreate throws is failed (Failed()): whatever its creation was to make may be
// missing, so the engine never calls into it again. The failure goes to the handler of unobserved
// failures; the component gets no OnStart and no OnFrame, the wired calls of scene events into it
// are not made (reported as unobserved at each raise, Event.h), and a script's `call` into it is
// refused. The rest of the scene runs on. Code that holds a pointer to another component and
// calls it directly asks Failed() where that component may be a half-created one. Scene files
// cannot make such a component: what a creation hook requires of its scene data is a rule the
// loader checks first (scene/TypeRegistry.h).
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

    // Created() is true once the creation hook ran, also when it failed.
    bool Created() const { return _created; }
    bool Failed() const { return _failed; }
    bool Started() const { return _started; }
    // True while the component moves something frame by frame on its own (a glide, particles):
    // a frame loop that sleeps while nothing moves keeps stepping frames for it.
    virtual bool Moving() const { return false; }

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
    bool _failed = false;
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
