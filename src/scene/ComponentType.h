#pragma once
// What the scene loader knows of one registered type: its name, how to add it to an object and
// find it there, its scene fields, the operations scene wiring and scripts may call on it, and the
// events a script may watch. Filled by TypeBuilder (see TypeRegistry.h); read by the loader.
//
// Targets are untyped (void*) only inside this record: the builder made every entry for its own
// type and casts back before touching a member. Every entry calls plain functions (BoundCall.h),
// one per kind of entry and C++ type, so that a registration line adds data and no code.
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <typeindex>
#include <vector>

#include "scene/Argument.h"
#include "scene/BoundCall.h"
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
    using ReadFunction = void (*)(const void* access, void* target, const SceneNode& value,
                                  LoadContext& context);
    using KindFunction = std::string (*)(const void* access, const TypeNamer& typeName);
    using StartFunction = std::string (*)(const void* access);
    using ShowFunction = std::string (*)(const void* access, const void* target);
    using Rule = BoundCall<std::string(const void* target)>;

    std::string name;
    // For the reference of types: what the field is for (one line).
    std::string meaning;
    std::shared_ptr<const void> access;
    ReadFunction read = nullptr;
    // The kind of value the file gives ("number", "component Button").
    KindFunction kind = nullptr;
    // The value a new component starts with; nullptr when not known.
    StartFunction startValue = nullptr;
    // The field's current value as text for scripts (ReadBack.h); nullptr when it cannot be read
    // back.
    ShowFunction show = nullptr;
    // The rules its component's creation holds its value to: why the value is refused, "" when
    // it is fine (TypeBuilder::Rule).
    std::vector<Rule> rules;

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
    using Problem = BoundCall<std::string(const Engine::GameObject&)>;
    std::type_index type;
    bool (*present)(const Engine::GameObject&) = nullptr;
    Problem problem;   // empty when any one does
    std::string what;  // how problems name it; "" for its registered name
};

// A value a script may read (`get`) that is no scene field: state the component keeps.
using StateEntry = BoundCall<std::string(const Engine::Component& target)>;

struct OperationEntry {
    using Call = BoundCall<void(Engine::Component& target, const Argument& argument)>;
    ArgKind argument = ArgKind::None;
    Call call;
    std::string meaning;
};

struct EventEntry {
    using Sink = std::function<void(const std::string& argument)>;
    using Watch = BoundCall<void(Engine::Component& target, Sink sink)>;
    // Adds a handler that passes each raise, its argument as text ("" without one), to `sink`.
    Watch watch;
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

    // What TypeBuilder adds through: each refuses a name the type has already
    // (std::logic_error), naming the type.
    // A field ("type" is none: the loader reads it).
    FieldEntry& AddField(std::string_view fieldName, std::string_view meaning,
                         std::shared_ptr<const void> access, FieldEntry::ReadFunction read,
                         FieldEntry::KindFunction kind, FieldEntry::StartFunction startValue);
    // A rule of the field of that name, which there must be.
    void AddRule(std::string_view fieldName, FieldEntry::Rule rule);
    void AddNeed(std::type_index neededType, bool (*present)(const Engine::GameObject&),
                 NeededComponent::Problem problem, std::string_view what);
    void AddOperation(std::string_view operationName, ArgKind argument, OperationEntry::Call call,
                      std::string_view meaning);
    // A watchable event, its watch still to set.
    EventEntry& AddEvent(std::string_view eventName, ArgKind argument, std::string_view meaning);
    // A state, which may not share a field's name either.
    void AddState(std::string_view stateName, StateEntry state);

    std::vector<FieldEntry> fields;  // registration order
    std::vector<NeededComponent> needs;
    std::multimap<std::string, OperationEntry> operations;
    std::map<std::string, EventEntry> events;
    std::map<std::string, StateEntry> states;
};

}  // namespace SceneFile
