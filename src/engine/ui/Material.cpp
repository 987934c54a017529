/*
 * Turns property names into small integer ids and stores float values by id.
 */
#include "engine/ui/Material.h"

#include <mutex>

namespace Engine {

int Material::PropertyToId(const std::string& name) {
    static std::mutex mutex;
    static std::unordered_map<std::string, int> ids;
    std::lock_guard lock(mutex);
    // The size is read before the insertion, so ids start at 1; a known name keeps its entry.
    auto [it, added] = ids.emplace(name, static_cast<int>(ids.size()) + 1);
    return it->second;
}

float Material::GetFloat(int id) const {
    auto it = _floats.find(id);
    return it == _floats.end() ? 0.0f : it->second;
}

}  // namespace Engine
