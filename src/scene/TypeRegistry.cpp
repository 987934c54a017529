/*
 * Keeps the component types that scenes may use, and holds the enumeration lookups and
 * registration errors that the templates of the header call. NewType makes a record, which a
 * TypeBuilder then fills with fields and operations; the lookups read the finished records back,
 * in name order because they sit in a std::map. The records of the rectangle and of the object
 * itself live outside that map, so the listings leave them out.
 */
#include "scene/TypeRegistry.h"

#include "scene/ObjectTarget.h"

namespace SceneFile {

TypeRegistry::TypeRegistry() {
    _rect.name = "RectTransform";
    _rect.meaning = "every object's rectangle: the \"rect\" record of an object";
    _rect.type = typeid(Engine::RectTransform);
    _object.name = "GameObject";
    _object.meaning = "the object itself: wiring and scripts call its operations as \"SetActive\"";
    _object.type = typeid(Engine::GameObject);
    _object.AddOperation(
        "SetActive", ArgKind::Bool,
        OperationEntry::Call([](const void*, Engine::Component& t, const Argument& a) {
            t.Object().SetActive(std::get<bool>(a));
        }),
        "shows (true) or hides (false) the object and what is below it");
}

// Both checks run before anything is stored, so a throw leaves the registry as it was. The
// returned reference stays good while more types are added, since the map holds pointers to the
// records.
ComponentType& TypeRegistry::NewType(std::string_view typeName, std::string_view meaning,
                                     std::type_index type,
                                     Engine::Component& (*add)(Engine::GameObject&),
                                     Engine::Component* (*find)(const Engine::GameObject&)) {
    const std::string name(typeName);
    if (name.empty() || name == _object.name || name == _rect.name || _types.count(name)) {
        throw std::logic_error("scene type name '" + name + "' is taken");
    }
    // The map is keyed by name, so a C++ type registered twice is found only by a scan; NameOf
    // relies on there being one name per type.
    for (const auto& [n, t] : _types) {
        if (t->type == type)
            throw std::logic_error("C++ type of '" + name + "' is registered as '" + n + "'");
    }
    auto made = std::make_unique<ComponentType>();
    made->name = name;
    made->meaning = meaning;
    made->type = type;
    made->add = add;
    made->find = find;
    ComponentType& ref = *made;
    _types.emplace(name, std::move(made));
    return ref;
}

// Null for an unknown name, and for "RectTransform" too, which is reserved but not in the map.
const ComponentType* TypeRegistry::Find(const std::string& name) const {
    if (name == _object.name) return &_object;
    auto it = _types.find(name);
    return it == _types.end() ? nullptr : it->second.get();
}

std::vector<const ComponentType*> TypeRegistry::Types() const {
    std::vector<const ComponentType*> out;
    for (const auto& [name, t] : _types) out.push_back(t.get());
    return out;
}

std::string TypeRegistry::NameOf(std::type_index type) const {
    for (const auto& [name, t] : _types) {
        if (t->type == type) return name;
    }
    return "component of the field's type";
}

std::string TypeRegistry::TypeNames() const {
    std::string out;
    for (const auto& [name, t] : _types) out += (out.empty() ? "" : ", ") + name;
    return out;
}

void EnumTable::Add(std::string_view name, int value) {
    names.emplace_back(std::string(name), value);
    known += (known.empty() ? "" : ", ") + std::string(name);
}

// The first match wins: with A and B both 1, the value 1 shows as A. An unlisted 7 shows as 7,
// without quotes even when `quoted` is set.
std::string EnumTable::Name(int value, bool quoted) const {
    for (const auto& [n, e] : names) {
        if (e == value) return quoted ? ShowText(n) : n;
    }
    return std::to_string(value);
}

void ThrowMisplacedRule(const ComponentType& type) {
    throw std::logic_error(
        type.name + ": a value rule follows a Field of its type" +
        (type.fields.empty() ? "" : " ('" + type.fields.back().name + "' is not one)"));
}

void ThrowUnlisted(const ComponentType& type, std::string_view field) {
    throw std::logic_error(type.name + "." + std::string(field) +
                           " points at objects or components, but " + type.name +
                           "'s ListReferences does not list it: its copies would point at the "
                           "original's");
}

int ReadEnumValue(const SceneNode& node, const std::vector<std::pair<std::string, int>>& names) {
    if (node.IsNumber()) {
        const int v = node.Int();
        for (const auto& [n, value] : names) {
            if (value == v) return v;
        }
        throw ValueError("no value " + std::to_string(v) + " in this enumeration");
    }
    const std::string& text = node.String();
    // Grows during the search, so it is complete only when no name matched, which is when the
    // message uses it.
    std::string known;
    for (const auto& [n, value] : names) {
        if (n == text) return value;
        known += (known.empty() ? "" : ", ") + n;
    }
    throw ValueError("unknown value \"" + text + "\" (one of: " + known + ")");
}

}  // namespace SceneFile
