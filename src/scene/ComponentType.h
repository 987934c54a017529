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
    // For the reference of types: what the field is for (one line), the kind of value the file
    // gives ("number", "component Button"), and the value a new component starts with ("" when
    // it has no short text, or is not known).
    std::string meaning;
    std::function<std::string(const std::function<std::string(std::type_index)>& typeName)> kind;
    std::function<std::string()> startValue;
    // The field's current value as text for scripts (ReadBack.h); empty when it cannot be read
    // back.
    std::function<std::string(const void* target)> show;
    // The rules its component's creation holds its value to: why the value is refused, "" when
    // it is fine (TypeBuilder::Rule).
    std::vector<std::function<std::string(const void* target)>> rules;
};

// A component of the same object that a type's creation takes (TypeBuilder::Needs): whether the
// object has one, and why the one it has does not do ("" when it does).
struct NeededComponent {
    std::type_index type;
    std::function<bool(const Engine::GameObject&)> present;
    std::function<std::string(const Engine::GameObject&)> problem;
    std::string what;  // how problems name it; "" for its registered name
};

// A value a script may read (`get`) that is no scene field: state the component keeps.
using StateEntry = std::function<std::string(const Engine::Component& target)>;

struct OperationEntry {
    ArgKind argument = ArgKind::None;
    std::function<void(Engine::Component& target, const Argument& argument)> call;
    std::string meaning;
};

struct EventEntry {
    // Adds a handler that passes each raise, its argument as text ("" without one), to `sink`.
    std::function<void(Engine::Component& target, std::function<void(const std::string&)> sink)>
        watch;
    ArgKind argument = ArgKind::None;
    std::string meaning;
    bool wired = false;  // also a scene field (a list of calls); else watchable only
};

class ComponentType {
public:
    std::string name;
    std::string meaning;  // what the type is for, one line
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
    std::vector<NeededComponent> needs;
    std::multimap<std::string, OperationEntry> operations;
    std::map<std::string, EventEntry> events;
    std::map<std::string, StateEntry> states;
};

}  // namespace SceneFile
