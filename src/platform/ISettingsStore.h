#pragma once
// The persistent key-value store of integers and texts by key.
//
// Contract: a set is durable when it returns (a crash right after it keeps the value); a key holds
// one value, of the type last set; reading a key of the other type, or a missing key, returns the
// given default. Not thread-safe: used from the main thread only.
#include <string>
#include <string_view>

namespace Platform {

class ISettingsStore {
public:
    virtual ~ISettingsStore() = default;
    virtual bool HasKey(std::string_view key) const = 0;
    virtual int GetInt(std::string_view key, int defaultValue = 0) const = 0;
    virtual std::string GetString(std::string_view key,
                                  std::string_view defaultValue = {}) const = 0;
    virtual void SetInt(std::string_view key, int value) = 0;
    virtual void SetString(std::string_view key, std::string_view value) = 0;
};

}  // namespace Platform
