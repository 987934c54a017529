#pragma once
// A browser that opens nothing and records the addresses it was given, in order.
#include <string>
#include <vector>

#include "platform/IBrowser.h"

namespace Platform {

class RecordingBrowser : public IBrowser {
public:
    void OpenUrl(const std::string& url) override { _opened.push_back(url); }
    const std::vector<std::string>& Opened() const { return _opened; }

private:
    std::vector<std::string> _opened;
};

}  // namespace Platform
