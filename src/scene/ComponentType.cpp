/*
 * Looks up what a component type has registered and joins names for messages. Lookups return
 * pointers into the record's own containers, or nullptr for an unknown name, so the caller owns
 * nothing and must not outlive the record.
 */
#include "scene/ComponentType.h"

namespace SceneFile {

// Searches in registration order, so the first of two equal names wins. The pointer goes stale if
// `fields` later grows.
const FieldEntry* ComponentType::Field(const std::string& fieldName) const {
    for (const FieldEntry& f : fields) {
        if (f.name == fieldName) return &f;
    }
    return nullptr;
}

const OperationEntry* ComponentType::Operation(const std::string& operationName,
                                               ArgKind argument) const {
    // Overloads share a name in the multimap; the argument kind picks among them, by exact match
    // without conversion.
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
        // The multimap is sorted by name, so overloads are neighbours and comparing with the
        // previous name is enough to list each once.
        if (name == last) continue;
        last = name;
        out += (out.empty() ? "" : ", ") + name;
    }
    return out.empty() ? "none" : out;
}

}  // namespace SceneFile
