/*
 * Keeps all settings in one map, whose variant values remember the type last set.
 */
#include "platform/standins/InMemorySettingsStore.h"

namespace Platform {

// True whichever type the key holds, so a getter of the other type can still return its default.
bool InMemorySettingsStore::HasKey(std::string_view key) const { return _values.count(key) > 0; }

int InMemorySettingsStore::GetInt(std::string_view key, int defaultValue) const {
    const auto it = _values.find(key);
    if (it == _values.end()) return defaultValue;
    // get_if gives null for a string value: after SetString("a", "5"), GetInt("a", 7) returns 7,
    // with no conversion.
    const int* v = std::get_if<int>(&it->second);
    return v ? *v : defaultValue;
}

std::string InMemorySettingsStore::GetString(std::string_view key,
                                             std::string_view defaultValue) const {
    const auto it = _values.find(key);
    if (it == _values.end()) return std::string(defaultValue);
    const std::string* v = std::get_if<std::string>(&it->second);
    return v ? *v : std::string(defaultValue);
}

void InMemorySettingsStore::SetInt(std::string_view key, int value) {
    _values.insert_or_assign(std::string(key), value);
}

void InMemorySettingsStore::SetString(std::string_view key, std::string_view value) {
    _values.insert_or_assign(std::string(key), std::string(value));
}

}  // namespace Platform
