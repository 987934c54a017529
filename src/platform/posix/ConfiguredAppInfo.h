#pragma once
// The app's package identifier and the store's web host as settings of the build (the app reads
// them from its configuration; tests give their own).
#include <string>

#include "platform/IAppInfo.h"

namespace Platform {

class ConfiguredAppInfo : public IAppInfo {
public:
    explicit ConfiguredAppInfo(std::string packageId, std::string storeWebHost = "play.google.com")
        : _packageId(std::move(packageId)), _storeWebHost(std::move(storeWebHost)) {}
    std::string PackageId() const override { return _packageId; }
    std::string StoreWebHost() const override { return _storeWebHost; }

private:
    std::string _packageId;
    std::string _storeWebHost;
};

}  // namespace Platform
