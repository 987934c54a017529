#pragma once
// Facts about this app as the store knows it: its package identifier and the store's web host
// (where the store shows the app's details page). Settings of the build.
#include <string>

namespace Platform {

class IAppInfo {
public:
    virtual ~IAppInfo() = default;
    virtual std::string PackageId() const = 0;
    virtual std::string StoreWebHost() const = 0;
};

}  // namespace Platform
