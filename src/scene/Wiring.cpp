/*
 * Turns one entry of an event's wiring list into a call that can be run later: a target component,
 * an operation and, where known, its argument. ReadWiredCall checks the entry's shape, finds the
 * object, splits the call text into type and operation, and lets PickOverload choose between
 * operations of the same name before it looks for the component. ReadArgument then reads the fixed
 * argument as the kind the chosen operation wants. Bad input leaves as a ValueError.
 */
#include "scene/Wiring.h"

#include "engine/GameObject.h"
#include "scene/FieldReader.h"
#include "scene/ObjectTarget.h"
#include "scene/TypeRegistry.h"

namespace SceneFile {

Argument ReadArgument(const SceneNode& node, ArgKind kind) {
    switch (kind) {
        case ArgKind::None:
            throw ValueError("this operation takes no argument");
        case ArgKind::Bool:
            return ReadBool(node);
        case ArgKind::Int:
            return ReadInt(node);
        case ArgKind::Float:
            return ReadFloat(node);
        case ArgKind::String:
            return ReadString(node);
    }
    // The switch has no default, so a kind without a case of its own ends here instead of running
    // off the function.
    throw ValueError("unknown argument kind");
}

namespace {

// The kind a fixed argument in the file has; numbers with a fraction are Float.
ArgKind KindInFile(const SceneNode& node) {
    switch (node.GetKind()) {
        case SceneNode::Kind::Bool:
            return ArgKind::Bool;
        case SceneNode::Kind::String:
            return ArgKind::String;
        case SceneNode::Kind::Number:
            // Cutting off the fraction and comparing tells the two apart: 3.0 stays 3 and is Int,
            // 0.5 becomes 0 and is Float.
            return node.Number() == static_cast<double>(static_cast<long long>(node.Number()))
                       ? ArgKind::Int
                       : ArgKind::Float;
        default:
            throw ValueError("an argument is a boolean, a number or a text, not " +
                             node.Describe());
    }
}

const OperationEntry& PickOverload(const ComponentType& type, const std::string& name,
                                   const SceneNode* argument, ArgKind eventArgument,
                                   std::optional<Argument>& fixed) {
    const auto overloads = type.Overloads(name);
    if (overloads.empty()) {
        throw ValueError(
            type.name + " has no operation '" + name + "' (it has: " + type.OperationNames() + ")",
            ".call");
    }
    if (argument) {
        // The exact kind is tried before the wider one: 2 looks for an Int operation, then a Float
        // one, while 2.5 looks only for Float.
        const ArgKind given = KindInFile(*argument);
        // A whole number also serves an operation that takes any number.
        for (ArgKind k : {given, given == ArgKind::Int ? ArgKind::Float : given}) {
            if (const OperationEntry* op = type.Operation(name, k)) {
                // Read as k, not as the kind in the file, so a 2 given to a Float operation is
                // stored as a float.
                fixed = ReadArgument(*argument, k);
                return *op;
            }
        }
        throw ValueError(type.name + "." + name + " takes no argument like " + argument->Describe(),
                         ".argument");
    }
    // An operation without argument wins over one that would take the event's. The empty Argument
    // marks the call as settled, since an unset `fixed` means "pass the event's argument".
    if (const OperationEntry* op = type.Operation(name, ArgKind::None)) {
        fixed = Argument{};
        return *op;
    }
    if (eventArgument != ArgKind::None) {
        // Leaves `fixed` unset on purpose. Only the event's own kind is asked for, without the
        // second try as Float.
        if (const OperationEntry* op = type.Operation(name, eventArgument)) return *op;
    }
    throw ValueError(type.name + "." + name + " takes " + ArgKindName(overloads.front()->argument) +
                     " argument; give it as \"argument\"");
}

}  // namespace

WiredCall ReadWiredCall(const SceneNode& entry, const LoadContext& context, ArgKind eventArgument) {
    if (!entry.IsObject())
        throw ValueError("expected a call {\"object\", \"call\"}, found " + entry.Describe());
    CheckMembers(entry, {"object", "call", "argument"});
    const std::string objectRef = ReadString(RequireMember(entry, "object"));
    const std::string call = ReadString(RequireMember(entry, "call"));

    Engine::GameObject* object = nullptr;
    try {
        object = &context.ResolveObject(objectRef);
    } catch (const ValueError& e) {
        throw e.Within(".object");
    }
    // Only the first dot splits: "AddonLoader.OpenAddon" gives "AddonLoader" and "OpenAddon",
    // while "SetActive" has no dot and falls to "GameObject".
    const auto dot = call.find('.');
    const std::string typeName = dot == std::string::npos ? "GameObject" : call.substr(0, dot);
    const std::string operation = dot == std::string::npos ? call : call.substr(dot + 1);
    const TypeRegistry& types = context.Types();
    const ComponentType* type = types.Find(typeName);
    if (!type)
        throw ValueError("unknown type '" + typeName + "' (known: " + types.TypeNames() + ")",
                         ".call");

    WiredCall wired;
    // Done before the target is looked up, so a wrong operation name throws before an ObjectTarget
    // is added to the object.
    wired.operation =
        &PickOverload(*type, operation, entry.Member("argument"), eventArgument, wired.fixed);
    // Calls on the object itself still need a component as target; an ObjectTarget already there
    // is used again, so several entries can share it.
    if (type == &types.ObjectType()) {
        wired.target = object->GetComponent<ObjectTarget>();
        if (!wired.target) wired.target = &object->AddComponent<ObjectTarget>();
    } else {
        wired.target = type->find(*object);
        if (!wired.target)
            throw ValueError("object '" + objectRef + "' has no " + typeName, ".object");
    }
    return wired;
}

}  // namespace SceneFile
