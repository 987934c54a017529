/*
 * Stores and looks up the entries that describe one registered type. The Add methods fill the
 * containers during registration and throw std::logic_error, with the type's name, on a clash or a
 * rule for an unknown field; the lookups then return pointers into those containers, or nullptr
 * for an unknown name. Fields sit in a vector to keep their order, so pointers to them last only
 * until another field is added, while operations, events and states sit in maps whose entries stay
 * in place.
 */
#include "scene/ComponentType.h"

#include <stdexcept>

namespace SceneFile {

const FieldEntry* ComponentType::Field(const std::string& fieldName) const {
    for (const FieldEntry& f : fields) {
        if (f.name == fieldName) return &f;
    }
    return nullptr;
}

// The kind must match exactly. An Int argument does not find a Float overload, although
// ArgTraits<float>::From accepts an int, so a caller that wants that widening must ask again with
// ArgKind::Float.
const OperationEntry* ComponentType::Operation(const std::string& operationName,
                                               ArgKind argument) const {
    auto [begin, end] = operations.equal_range(operationName);
    for (auto it = begin; it != end; ++it) {
        if (it->second.argument == argument) return &it->second;
    }
    return nullptr;
}

std::vector<const OperationEntry*> ComponentType::Overloads(
    const std::string& operationName) const {
    std::vector<const OperationEntry*> out;
    auto [begin, end] = operations.equal_range(operationName);
    for (auto it = begin; it != end; ++it) out.push_back(&it->second);
    return out;
}

const EventEntry* ComponentType::Event(const std::string& eventName) const {
    auto it = events.find(eventName);
    return it == events.end() ? nullptr : &it->second;
}

const StateEntry* ComponentType::State(const std::string& stateName) const {
    auto it = states.find(stateName);
    return it == states.end() ? nullptr : &it->second;
}

std::string ComponentType::FieldNames() const {
    std::string out;
    for (const FieldEntry& f : fields) out += (out.empty() ? "" : ", ") + f.name;
    return out.empty() ? "none" : out;
}

std::string ComponentType::OperationNames() const {
    std::string out;
    std::string last;
    for (const auto& [name, entry] : operations) {
        // The multimap is sorted by name, so overloads are neighbours and comparing with the last
        // name is enough: one operation taking Int and Float is listed once.
        if (name == last) continue;
        last = name;
        out += (out.empty() ? "" : ", ") + name;
    }
    return out.empty() ? "none" : out;
}

FieldEntry& ComponentType::AddField(std::string_view fieldName, std::string_view meaning,
                                    std::shared_ptr<const void> access,
                                    FieldEntry::ReadFunction read, FieldEntry::KindFunction kind,
                                    FieldEntry::StartFunction startValue) {
    std::string key(fieldName);
    if (key == "type" || Field(key))
        throw std::logic_error(name + ": field name '" + key + "' is taken");
    // Growing the vector may move the earlier entries, so the returned reference must be used
    // before the next AddField.
    FieldEntry& field = fields.emplace_back();
    field.name = std::move(key);
    field.meaning = meaning;
    field.access = std::move(access);
    field.read = read;
    field.kind = kind;
    field.startValue = startValue;
    return field;
}

// The field must be added before its rules. Field names are unique, so the scan matches at most
// one entry, and several rules for it are kept in the order they were added.
void ComponentType::AddRule(std::string_view fieldName, FieldEntry::Rule rule) {
    FieldEntry* entry = nullptr;
    for (FieldEntry& f : fields) {
        if (f.name == fieldName) entry = &f;
    }
    if (!entry)
        throw std::logic_error(name + ": a rule names no field '" + std::string(fieldName) + "'");
    entry->rules.push_back(rule);
}

void ComponentType::AddNeed(std::type_index neededType, bool (*present)(const Engine::GameObject&),
                            NeededComponent::Problem problem, std::string_view what) {
    needs.push_back(NeededComponent{neededType, present, problem, std::string(what)});
}

void ComponentType::AddOperation(std::string_view operationName, ArgKind argument,
                                 OperationEntry::Call call, std::string_view meaning) {
    std::string key(operationName);
    // Name and kind together form the key: the same name may be registered for Int and for Float,
    // but a second Int throws.
    if (Operation(key, argument))
        throw std::logic_error(name + ": operation '" + key + "' registered twice");
    operations.emplace(std::move(key), OperationEntry{argument, call, std::string(meaning)});
}

EventEntry& ComponentType::AddEvent(std::string_view eventName, ArgKind argument,
                                    std::string_view meaning) {
    std::string key(eventName);
    // Checked first because operator[] below would hand back an existing event and let its kind
    // and meaning be overwritten.
    if (events.count(key)) throw std::logic_error(name + ": event '" + key + "' registered twice");
    EventEntry& entry = events[key];
    entry.argument = argument;
    entry.meaning = meaning;
    return entry;
}

void ComponentType::AddState(std::string_view stateName, StateEntry state) {
    std::string key(stateName);
    if (states.count(key) || Field(key))
        throw std::logic_error(name + ": state '" + key + "' is taken");
    states.emplace(std::move(key), state);
}

}  // namespace SceneFile
