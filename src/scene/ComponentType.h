#pragma once
// What the scene loader knows of one registered type: its name, how to add it to an object and
// find it there, its scene fields, the operations scene wiring and scripts may call on it, and the
// events a script may watch. Filled by TypeBuilder (see TypeRegistry.h); read by the loader.
//
// Targets are untyped (void*) only inside this record: the builder made every entry for its own
// type and casts back before touching a member.
#include <functional>
#include <map>
#include <string>
#include <typeindex>
#include <vector>

#include "scene/Argument.h"
#include "scene/LoadContext.h"
#include "scene/SceneNode.h"

namespace Engine {
class Component;
class GameObject;
}  // namespace Engine

namespace SceneFile {

struct FieldEntry {
    std::string name;
    std::function<void(void* target, const SceneNode& value, LoadContext& context)> read;
    // The field's current value as text (FieldText.h); empty for a field that cannot be read back.
    std::function<std::string(const void* target)> show;
};

// A value a script may read (`get`) that is no scene field: state the component keeps.
using StateEntry = std::function<std::string(const Engine::Component& target)>;

struct OperationEntry {
    ArgKind argument = ArgKind::None;
    std::function<void(Engine::Component& target, const Argument& argument)> call;
};

struct EventEntry {
    // Adds a handler that passes each raise, its argument as text ("" without one), to `sink`.
    std::function<void(Engine::Component& target, std::function<void(const std::string&)> sink)> watch;
};

class ComponentType {
public:
    std::string name;
    std::type_index type = typeid(void);
    // Empty for records that are not components (the rectangle transform).
    std::function<Engine::Component&(Engine::GameObject&)> add;
    std::function<Engine::Component*(const Engine::GameObject&)> find;

    const FieldEntry* Field(const std::string& fieldName) const;
    // The operation of that name that takes the given kind; nullptr when there is none.
    const OperationEntry* Operation(const std::string& operationName, ArgKind argument) const;
    // Every overload of an operation name; empty when unknown.
    std::vector<const OperationEntry*> Overloads(const std::string& operationName) const;
    const EventEntry* Event(const std::string& eventName) const;
    const StateEntry* State(const std::string& stateName) const;
    // "color, raycastTarget, ..." for messages.
    std::string FieldNames() const;
    std::string OperationNames() const;

    std::vector<FieldEntry> fields;  // registration order
    std::multimap<std::string, OperationEntry> operations;
    std::map<std::string, EventEntry> events;
    std::map<std::string, StateEntry> states;
};

}  // namespace SceneFile
