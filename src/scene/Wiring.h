#pragma once
// Scene wiring of an event to operations: each entry of the event's list names an object, an
// operation "Type.Operation" (or "GameObject.SetActive" / "SetActive" for the object itself) and
// optionally a fixed "argument". Without a fixed argument an operation that takes one gets the
// event's own argument, when the event carries one of that kind.
//
//   "OnClick": [ { "object": "Canvas/Loader", "call": "AddonLoader.OpenAddon" },
//                { "object": "Canvas/Page", "call": "SetActive", "argument": false } ]
#include <optional>

#include "scene/Argument.h"
#include "scene/ComponentType.h"
#include "scene/LoadContext.h"
#include "scene/SceneNode.h"

namespace Engine {
class Component;
}

namespace SceneFile {

struct WiredCall {
    Engine::Component* target = nullptr;
    const OperationEntry* operation = nullptr;
    // Set when the call passes a fixed argument (or none, for operations without one); unset
    // when it passes the event's argument.
    std::optional<Argument> fixed;
};

// Reads one wiring entry for an event whose argument is of `eventArgument` kind (None for events
// without one). Throws ValueError naming what is wrong.
WiredCall ReadWiredCall(const SceneNode& entry, const LoadContext& context, ArgKind eventArgument);

// Reads a fixed argument of the given kind.
Argument ReadArgument(const SceneNode& node, ArgKind kind);

}  // namespace SceneFile
