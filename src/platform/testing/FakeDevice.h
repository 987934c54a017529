/*
 * Answers language and installed-app queries from values held in memory, which a test may change
 * between queries. There is no locking, so a setter must not run while another thread queries.
 */
#pragma once
// A device whose language and installed apps the test sets.
#include <set>
#include <string>

#include "platform/IDevice.h"

namespace Platform {

class FakeDevice : public IDevice {
public:
    explicit FakeDevice(int language = 10) : _language(language) {}
    int SystemLanguage() const override { return _language; }
    void SetLanguage(int language) { _language = language; }
    bool IsAppInstalled(const std::string& packageId) const override {
        return _installed.contains(packageId);
    }
    // Repeating a call changes nothing: the set holds an id once, and erasing an absent id has no
    // effect.
    void SetAppInstalled(const std::string& packageId, bool installed) {
        if (installed) {
            _installed.insert(packageId);
        } else {
            _installed.erase(packageId);
        }
    }

private:
    int _language;
    std::set<std::string> _installed;
};

}  // namespace Platform
