#pragma once
// A settings store held in memory: same typing rules as the SQLite store (a key holds the value
// of the type last set; the other type reads as the default), nothing written anywhere.
#include <map>
#include <string>
#include <variant>

#include "platform/ISettingsStore.h"

namespace Platform {

class InMemorySettingsStore : public ISettingsStore {
public:
    bool HasKey(std::string_view key) const override;
    int GetInt(std::string_view key, int defaultValue = 0) const override;
    std::string GetString(std::string_view key, std::string_view defaultValue = {}) const override;
    void SetInt(std::string_view key, int value) override;
    void SetString(std::string_view key, std::string_view value) override;

    // Forget everything.
    void Clear() { _values.clear(); }

private:
    std::map<std::string, std::variant<int, std::string>, std::less<>> _values;
};

}  // namespace Platform
