/*
 * Reaches the engine from a component along one chain: Services and StartRoutine go through
 * GetScene, which goes through Object, so a missing object or scene ends in std::logic_error
 * instead of a null dereference. The EventDetail functions serve the raise templates of Event.h.
 */
#include "engine/Component.h"

#include <stdexcept>

#include "engine/Event.h"
#include "engine/Scene.h"
#include "engine/UnobservedFailures.h"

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
    // ActiveInHierarchy looks at the parents too, so an inactive parent makes this throw even when
    // the object's own flag is set.
    if (!Object().ActiveInHierarchy()) {
        throw std::logic_error("routine not started: object '" + Object().Path() + "' is inactive");
    }
    GetScene().Routines().Start(std::move(routine), &Object());
}

namespace EventDetail {

namespace {
std::string WiredCallInto(const Component& target) {
    // Object() throws on a detached component, which would replace the failure being reported, so
    // IsAttached is asked first.
    return "wired call into '" + (target.IsAttached() ? target.Object().Path() : "?") + "'";
}
}  // namespace

void ReportHandlerFailure(std::exception_ptr error, const Component* target) {
    UnobservedFailures::Raise(error, target ? WiredCallInto(*target) : "event handler");
}

bool MayCallInto(const Component& target) {
    if (!target.Failed()) return true;
    UnobservedFailures::Raise(
        std::make_exception_ptr(std::logic_error("not made: the component's creation hook failed")),
        WiredCallInto(target));
    return false;
}

}  // namespace EventDetail

}  // namespace Engine
