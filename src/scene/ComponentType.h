#pragma once
// What the scene loader knows of one registered type: its name, how to add it to an object and
// find it there, its scene fields, the operations scene wiring and scripts may call on it, and the
// events a script may watch. Filled by TypeBuilder (see TypeRegistry.h); read by the loader.
//
// Targets are untyped (void*) only inside this record: the builder made every entry for its own
// type and casts back before touching a member.
#include <functional>
#include <map>
#include <memory>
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

// The registered name of a C++ component type (TypeRegistry::NameOf), for the kinds of the
// reference of types.
using TypeNamer = std::function<std::string(std::type_index)>;

// A scene field. Its functions are plain ones, made by TypeBuilder for the field's C++ type; each
// takes what the builder stored for this field (`access`: its member, its setter and getter, or
// its name table), so that registering a field adds no code of its own.
struct FieldEntry {
    std::string name;
    // For the reference of types: what the field is for (one line).
    std::string meaning;
    std::shared_ptr<const void> access;
    void (*read)(const void* access, void* target, const SceneNode& value,
                 LoadContext& context) = nullptr;
    // The kind of value the file gives ("number", "component Button").
    std::string (*kind)(const void* access, const TypeNamer& typeName) = nullptr;
    // The value a new component starts with; nullptr when not known.
    std::string (*startValue)(const void* access) = nullptr;
    // The field's current value as text for scripts (ReadBack.h); nullptr when it cannot be read
    // back.
    std::string (*show)(const void* access, const void* target) = nullptr;
    // The rules its component's creation holds its value to: why the value is refused, "" when
    // it is fine (TypeBuilder::Rule).
    std::vector<std::function<std::string(const void* target)>> rules;

    void Read(void* target, const SceneNode& value, LoadContext& context) const {
        read(access.get(), target, value, context);
    }
    std::string Kind(const TypeNamer& typeName) const {
        return kind ? kind(access.get(), typeName) : std::string("value");
    }
    // "" when the value has no short text, or is not known.
    std::string StartValue() const { return startValue ? startValue(access.get()) : std::string(); }
    bool CanShow() const { return show != nullptr; }
    std::string Show(const void* target) const { return show(access.get(), target); }
};

// A component of the same object that a type's creation takes (TypeBuilder::Needs): whether the
// object has one, and why the one it has does not do ("" when it does).
struct NeededComponent {
    std::type_index type;
    bool (*present)(const Engine::GameObject&) = nullptr;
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
    Engine::Component& (*add)(Engine::GameObject&) = nullptr;
    Engine::Component* (*find)(const Engine::GameObject&) = nullptr;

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
