#pragma once
// A device whose language the test sets.
#include "platform/IDevice.h"

namespace Platform {

class FakeDevice : public IDevice {
public:
    explicit FakeDevice(int language = 10) : _language(language) {}
    int SystemLanguage() const override { return _language; }
    void SetLanguage(int language) { _language = language; }

private:
    int _language;
};

}  // namespace Platform
