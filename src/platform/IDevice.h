#pragma once
// Facts about the device the app runs on.
#include <string>

namespace Platform {

class IDevice {
public:
    virtual ~IDevice() = default;
    // The device language in the LanguageId numbering (English 10, Portuguese 28, ...); a language
    // without a number of its own gives a value that is none of the known ones.
    virtual int SystemLanguage() const = 0;
    // Whether the app with this Android package id is installed. Failing to find out throws.
    virtual bool IsAppInstalled(const std::string& packageId) const = 0;
};

}  // namespace Platform
