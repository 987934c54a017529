/*
 * Lets a component reach its object, scene and platform services through a chain of calls, where a
 * missing object or scene throws std::logic_error instead of giving a null reference.
 */
#include "engine/Component.h"

#include "engine/Scene.h"

namespace Engine {

GameObject& Component::Object() const {
    if (!_object) throw std::logic_error("component is not attached to an object");
    return *_object;
}

RectTransform& Component::Transform() const { return Object().Transform(); }

Scene& Component::GetScene() const {
    Scene* scene = Object().GetScene();
    if (!scene) throw std::logic_error("object '" + Object().Path() + "' belongs to no scene");
    return *scene;
}

Platform::Services& Component::Services() const { return GetScene().Services(); }

void Component::StartRoutine(Routine routine) const {
    // Checked before the scene is looked up, so an inactive object is reported as such even when
    // it belongs to no scene.
    if (!Object().ActiveInHierarchy()) {
        throw std::logic_error("routine not started: object '" + Object().Path() + "' is inactive");
    }
    GetScene().Routines().Start(std::move(routine), &Object());
}

}  // namespace Engine
